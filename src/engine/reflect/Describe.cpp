/*
 * Fills in a type's member lists while its DESCRIBE body runs, and later gives access to a field's
 * value or a call's argument. Order matters while describing: LastField is whatever AddField added
 * last, so marks must follow their own field.
 */
#include "engine/reflect/Describe.h"

void FieldInfo::With(void* declarerPart, bool changes, const Use& use) const {
    if (access) {
        access(*this, declarerPart, changes, use);
    } else {
        // A plain field is handed over in place, so nothing has to be written back and changes
        // plays no part.
        use(static_cast<char*>(declarerPart) + offset);
    }
}

namespace detail {

FieldInfo& TypeBuilderBase::AddField(const char* name, const ValueType& type, std::ptrdiff_t offset) {
    FieldInfo& field = m_type.Members().fields.emplace_back();
    field.name = name;
    field.declarer = &m_type;
    field.type = &type;
    field.offset = offset;
    return field;
}

FieldInfo& TypeBuilderBase::LastField() {
    return m_type.Members().fields.back();
}

void TypeBuilderBase::MarkName(const char* kind, const char* sourceField) {
    LastField().nameKind = kind;
    LastField().nameSource = sourceField;
}

MethodInfo& TypeBuilderBase::AddMethod(const char* name) {
    MethodInfo& method = m_type.Members().methods.emplace_back();
    method.name = name;
    method.declarer = &m_type;
    return method;
}

InjectionInfo& TypeBuilderBase::AddInjection(const TypeInfo& wanted, std::ptrdiff_t offset) {
    return m_type.Members().injections.emplace_back(InjectionInfo{&m_type, &wanted, offset});
}

// A whole number is accepted for a float, so 3 gives 3.0; an argument of another kind makes
// std::get throw.
float NumberOf(const CallArgument& argument) {
    const int* whole = std::get_if<int>(&argument);
    return whole ? static_cast<float>(*whole) : std::get<float>(argument);
}

Object* ObjectOf(const CallArgument& argument) {
    const auto* object = std::get_if<Ref<Object>>(&argument);
    return object ? object->Get() : nullptr;
}

} // namespace detail
