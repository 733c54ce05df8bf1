/*
 * Reads, compares, changes and calls members of live objects by a text path, through the engine's
 * type descriptions. Each call takes the path apart into an Address and looks the object up anew,
 * so no pointer is kept between calls. Values travel as JSON, which lets a path reach inside a
 * field.
 */
#include "programs/slingcart-drive/Inspector.h"

#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/inject/Container.h"
#include "engine/reflect/CallArgument.h"
#include "engine/reflect/Members.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/ValueReader.h"
#include "engine/scene/Scenes.h"
#include "programs/slingcart-drive/Command.h"

namespace Inspector {
namespace {

// A path taken apart: the type, the member and the steps into its value.
class Address {
public:
    // "Wallet.slots.2.count" gives the type Wallet, the member slots and the inner steps 2 and
    // count.
    explicit Address(const std::string& path) {
        const std::vector<std::string> steps = Strings::Split(path, ".");
        m_type = TypeInfo::Find(steps[0]);
        if (!m_type || steps.size() < 2)
            throw DriveFailure("\"{0}\" does not name a described type and a member", path);
        member = steps[1];
        innerSteps.assign(steps.begin() + 2, steps.end());
    }

    // Services come first, the current container before the global one, then components in the
    // scenes, active before inactive. With several matches the first one wins; null means there is
    // none now.
    Object* Find() const {
        for (const Container* container : {&Container::Current(), &Container::Global()}) {
            for (const Ref<Object>& service : container->Instances()) {
                if (service && service->GetTypeInfo().IsA(*m_type)) return service;
            }
        }
        for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
            const std::vector<RefBase> components = Scenes::FindComponents(*m_type, inactive);
            if (!components.empty()) return components.front().GetObject();
        }
        return nullptr;
    }

    Object& Get() const {
        Object* object = Find();
        if (!object) throw DriveFailure("There is no {0} now", m_type->Name());
        return *object;
    }

    void WithField(bool changes, const std::function<void(const ValueType&, void*)>& use) const {
        Object& object = Get();
        const FieldInfo* field = object.GetTypeInfo().FindField(member);
        if (!field) throw DriveFailure("{0} describes no field {1}; list it in its STATE", m_type->Name(), member);
        // The field may be declared in a base class, whose part of the object can lie at another
        // address. The cast gives the start of the complete object, from which Upcast finds that
        // part.
        void* declarer = object.GetTypeInfo().Upcast(dynamic_cast<void*>(&object), *field->declarer);
        field->With(declarer, changes, [&](void* value) { use(*field->type, value); });
    }

    std::string member;
    std::vector<std::string> innerSteps;

private:
    const TypeInfo* m_type;
};

// Text that is not valid JSON counts as a string, so a script can write a word without quotes.
Json ParseValue(const std::string& text) {
    return Json::TryParse(text).value_or(text);
}

// The result points into `root`, which must outlive it. In an array a step is an index, and stoul
// throws if it is no number.
Json& Descend(Json& root, const std::vector<std::string>& steps) {
    Json* value = &root;
    for (const std::string& step : steps) {
        value = value->IsArray() ? &(*value)[std::stoul(step)] : &(*value)[step];
    }
    return *value;
}

CallArgument ArgumentOf(const Json& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsInteger()) return value.AsInt();
    if (value.IsReal()) return value.AsFloat();
    return value.AsString();
}

} // namespace

Json Read(const std::string& path) {
    const Address address(path);
    Json json;
    address.WithField(false, [&](const ValueType& type, void* value) { json = type.write(value, {}); });
    return Descend(json, address.innerSteps);
}

bool Matches(const std::string& path, const std::string& expected) {
    // Without an object nothing matches, not even an expectation with "!".
    if (!Address(path).Find()) return false;
    const Json actual = Read(path);
    if (expected.starts_with('<')) return actual.AsDouble() < ParseValue(expected.substr(1)).AsDouble();
    if (expected.starts_with('>')) return actual.AsDouble() > ParseValue(expected.substr(1)).AsDouble();
    // The rest is matched by the same rules, so "!<5" holds for 5 and above.
    if (expected.starts_with('!')) return !Matches(path, expected.substr(1));
    // Both readings count: "12" matches the number 12 as well as the string "12".
    return actual == ParseValue(expected) || actual == Json(expected);
}

void Write(const std::string& path, const std::string& text) {
    const Address address(path);
    address.WithField(true, [&](const ValueType& type, void* value) {
        const JsonStyle style;
        Json json = type.write(value, style);
        // Only the addressed piece is replaced, but the whole field is then read back, so its
        // other parts must survive the trip through JSON.
        Descend(json, address.innerSteps) = ParseValue(text);
        type.read(value, ValueReader(json, style));
    });
}

void Call(const std::string& path, const std::string& argument) {
    const Address address(path);
    // An empty argument means a call without one.
    if (!CallMethod(address.Get(), address.member,
                    argument.empty() ? CallArgument() : ArgumentOf(ParseValue(argument)))) {
        throw DriveFailure("No described method {0} takes that", path);
    }
}

} // namespace Inspector
