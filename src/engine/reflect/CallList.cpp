/*
 * Reads calls wired in data, runs them and carries them over to clones. ParseCall turns each text
 * into a target, a method name and perhaps an argument converted to the parameter's kind. Invoke
 * passes these to CallMethod, which looks the method up by name and lets MethodInfo::Accepts
 * decide before anything is called. Copy points targets and object arguments at their clones.
 */
#include "engine/reflect/CallList.h"

#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"

namespace {

CallArgument ParseArgument(const std::string& text, const MethodInfo& method, const ValueReader& reader) {
    // Text that is not JSON is taken as a plain string, so words need no quotes.
    const Json value = Json::TryParse(text).value_or(Json(text));
    switch (method.parameter) {
        case MethodInfo::Parameter::None: throw JsonError(method.name + " takes no argument");
        case MethodInfo::Parameter::Bool: return value.AsBool();
        case MethodInfo::Parameter::Float: return value.AsFloat();
        case MethodInfo::Parameter::String: return value.StringOr(text);
        case MethodInfo::Parameter::Int:
            return static_cast<int>(detail::ReadEnum({value, reader.Style(), reader.Resolver()}, method.enumNames));
        case MethodInfo::Parameter::Object:
            // Resolves the raw text, not the parsed value.
            return Ref<Object>(reader.Resolver()->Resolve(text, *method.objectType).GetObject());
    }
    return {};
}

// "Method", "Target.Method" or "Target.Method(argument)".
CallList::Call ParseCall(const ValueReader& reader) {
    const std::string& text = reader.Value().AsString();
    const auto open = text.find('(');
    if (open != std::string::npos && !text.ends_with(')')) {
        throw JsonError("\"" + text + "\" lacks its closing bracket");
    }
    // Cutting at the bracket first keeps dots in an argument, as in SetSpeed(1.5), out of the
    // search for the target.
    const std::string head = text.substr(0, open);
    // The last dot divides: "Panel.Title.Show" calls Show on "Panel.Title".
    const auto dot = head.rfind('.');

    CallList::Call call;
    call.method = dot == std::string::npos ? head : head.substr(dot + 1);
    call.target = &reader.Resolver()->FindCallTarget(dot == std::string::npos ? "" : head.substr(0, dot), call.method);
    // Empty brackets leave the argument unset. "Close()" has open 5 and size 7, so 7 < 7 fails;
    // "SetSize(3)" has 7 and 10, and one character is cut out.
    if (open != std::string::npos && open + 2 < text.size()) {
        const MethodInfo& method = *call.target->GetTypeInfo().FindMethod(call.method);
        call.argument = ParseArgument(text.substr(open + 1, text.size() - open - 2), method, reader);
    }
    return call;
}

Ref<Object> MapObject(const Ref<Object>& original, const CloneMap& clones) {
    return Ref<Object>::FromErased(clones.Map(original, TypeOf<Object>()));
}

} // namespace

bool MethodInfo::Accepts(const CallArgument& argument) const {
    switch (parameter) {
        case Parameter::None: return true;
        case Parameter::Bool: return std::holds_alternative<bool>(argument);
        case Parameter::Int: return std::holds_alternative<int>(argument);
        // A whole number passes for a float, but a float never passes for an int.
        case Parameter::Float: return std::holds_alternative<int>(argument) || std::holds_alternative<float>(argument);
        case Parameter::String: return std::holds_alternative<std::string>(argument);
        case Parameter::Object:
            if (const Object* object = detail::ObjectOf(argument)) {
                return object->GetTypeInfo().IsA(*objectType);
            }
            // No argument or an empty reference counts as an empty object; any other kind is
            // refused.
            return std::holds_alternative<std::monostate>(argument) || std::holds_alternative<Ref<Object>>(argument);
    }
    return false;
}

bool CallMethod(Object& target, std::string_view method, const CallArgument& argument) {
    const TypeInfo& type = target.GetTypeInfo();
    const MethodInfo* info = type.FindMethod(method);
    if (!info || !info->Accepts(argument)) {
        return false;
    }
    // The cast to void gives the start of the complete object, which Upcast needs to find the
    // declaring base; with several bases, target's own address may differ.
    info->call(type.Upcast(dynamic_cast<void*>(&target), *info->declarer), argument);
    return true;
}

// Works on copies, because a call may change or delete this list.
void CallList::Invoke(const CallArgument& argument) const {
    const std::vector<Call> calls = m_calls;
    const Signal<> listeners = m_listeners;
    for (const Call& call : calls) {
        // An authored argument wins: SetActive(true) gets true even from Invoke(false).
        const bool hasOwnArgument = !std::holds_alternative<std::monostate>(call.argument);
        // A call whose target is gone is skipped silently; a refused one is logged, and the rest
        // still run.
        if (call.target && !CallMethod(*call.target, call.method, hasOwnArgument ? call.argument : argument)) {
            Log::Error("{0}::{1} is wired to a call whose argument it cannot take", call.target->GetTypeInfo().Name(),
                       call.method);
        }
    }
    listeners();
}

void Codec<CallList>::Read(CallList& value, const ValueReader& reader) {
    if (!reader.IsAuthored()) {
        return;
    }
    // Authored calls replace those already there and are not added to them.
    value.Calls().clear();
    detail::ReadItems(reader, &value, [](void* list, const ValueReader& item) {
        static_cast<CallList*>(list)->Calls().push_back(ParseCall(item));
    });
}

Json Codec<CallList>::Write(const CallList& value, const JsonStyle&) {
    Json methods = Json::Array();
    for (const CallList::Call& call : value.Calls()) {
        // Only the method name is written, so Panel.SetActive(true) comes out as "SetActive".
        methods.Add(call.method);
    }
    return methods;
}

void Codec<CallList>::Copy(CallList& to, const CallList& from, const CloneMap& clones) {
    // Only the wired calls are copied; listeners added from code stay with the original.
    to.Calls() = from.Calls();
    for (CallList::Call& call : to.Calls()) {
        call.target = MapObject(call.target, clones);
        if (auto* object = std::get_if<Ref<Object>>(&call.argument)) {
            *object = MapObject(*object, clones);
        }
    }
}
