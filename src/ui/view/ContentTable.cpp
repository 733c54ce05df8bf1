/*
 * Reads a stored value back out of std::any. References are all held as Ref<Object>, so
 * AsReference regains the wanted class through reflection, while ToString tries each type that it
 * can write. A mismatch throws in both, whereas AsObject answers with null.
 */
#include "ui/view/ContentTable.h"

Ref<Object> ContentValue::AsObject() const {
    const auto* object = std::any_cast<Ref<Object>>(&m_value);
    return object ? *object : nullptr;
}

std::string ContentValue::ToString() const {
    std::optional<std::string> text;
    // any_cast on a pointer gives null for any other type, so at most one of the calls below
    // writes.
    const auto write = [&](const auto* value) {
        if (value) text = ToText(*value);
    };
    write(std::any_cast<std::string>(&m_value));
    write(std::any_cast<bool>(&m_value));
    write(std::any_cast<int>(&m_value));
    write(std::any_cast<std::int64_t>(&m_value));
    write(std::any_cast<std::size_t>(&m_value));
    write(std::any_cast<float>(&m_value));
    write(std::any_cast<double>(&m_value));
    // A colour, for example, throws here, while a missing value reads as "null".
    if (!text && !IsNull()) {
        ThrowWrongType("a text or a number");
    }
    return text.value_or("null");
}

RefBase ContentValue::AsReference(const TypeInfo& type) const {
    if (!IsNull() && m_value.type() != typeid(Ref<Object>)) {
        ThrowWrongType(type.FullName());
    }
    const Ref<Object> object = AsObject();
    const RefBase typed = type.RefTo(object);
    // Only a live object can be of the wrong class; an empty value or a null reference comes back
    // as null.
    if (object && !typed.IsAlive()) {
        ThrowWrongType(type.FullName());
    }
    return typed;
}

void ContentValue::ThrowWrongType(const std::string& wanted) const {
    throw std::logic_error(
        Format("A content value is {0}, where {1} is wanted", Demangle(m_value.type().name()), wanted));
}
