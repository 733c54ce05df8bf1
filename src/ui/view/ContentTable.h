#pragma once

#include "engine/base/Demangle.h"
#include "engine/base/Format.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/TypeInfo.h"

#include <any>
#include <string>

// One value of a content table: a text, flag, number, colour, Ref, Delegate or anything else that can be copied. It is
// read back as exactly the type that it was stored as, except that a Ref is read as any class that its object has.
class ContentValue {
public:
    ContentValue() = default;
    ContentValue(std::nullptr_t) {}
    ContentValue(const char* text) : m_value(std::string(text)) {}

    template <class T>
        requires(!std::is_same_v<T, ContentValue> && !std::is_pointer_v<T>)
    ContentValue(T value) {
        if constexpr (std::is_base_of_v<RefBase, T>) {
            m_value = Ref<Object>(value.GetObject());
        } else {
            m_value = std::move(value);
        }
    }

    bool IsNull() const { return !m_value.has_value(); }

    // Throws std::logic_error for a value of another type.
    template <class T>
    T As() const {
        if constexpr (std::is_base_of_v<RefBase, T>) {
            using Target = std::remove_pointer_t<decltype(T().Get())>;
            return T::FromErased(AsReference(TypeOf<Target>()));
        } else if (const T* value = std::any_cast<T>(&m_value)) {
            return *value;
        } else {
            ThrowWrongType(Demangle(typeid(T).name()));
        }
    }

    // Empty unless it holds an object.
    Ref<Object> AsObject() const;
    // Texts, flags and numbers as they read; "null" for no value.
    std::string ToString() const;

private:
    RefBase AsReference(const TypeInfo& type) const;
    [[noreturn]] void ThrowWrongType(const std::string& wanted) const;

    std::any m_value;
};

// What a view is filled from, by the names of its content tags: {{"title", "SHOP/title"}, {"showAd", true}}.
using ContentTable = OrderedMap<std::string, ContentValue>;
