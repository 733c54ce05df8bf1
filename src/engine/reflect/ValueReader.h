#pragma once

#include "engine/base/Json.h"
#include "engine/reflect/CallList.h"
#include "engine/reflect/TypeInfo.h"

// How records map to JSON. The default is the general form.
struct JsonStyle {
    // Enumerations are written as names if they have them, otherwise as numbers. Both are always read.
    bool enumNames = true;
    // Leaves out members that are null.
    bool omitNulls = false;
    // When set, each record is written with a member of this name that holds its type, and a shared_ptr is read
    // back as the type that it names.
    std::string_view typeHint = {};

    // The form of level files and other plain records: enumerations are numbers.
    static JsonStyle Plain() { return {.enumNames = false}; }
    static JsonStyle WithTypeHint(std::string_view member) { return {.typeHint = member}; }
};

// Finds what hand-written data refers to. Both functions throw JsonError for what is not there.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual RefBase Resolve(const std::string& reference, const TypeInfo& type) const = 0;
    // The object at `reference`, or with an empty one the nearest object, that has this method.
    virtual Object& FindCallTarget(const std::string& reference, const std::string& method) const = 0;
};

// A JSON value on its way into a field, and where it stands in its document. Hand-written data has a resolver and is
// read strictly: an unknown key is an error. Other data is read leniently.
class ValueReader {
public:
    ValueReader(const Json& value, const JsonStyle& style, const ReferenceResolver* resolver = nullptr);

    const Json& Value() const { return m_value; }
    const JsonStyle& Style() const { return m_style; }
    const ReferenceResolver* Resolver() const { return m_resolver; }
    bool IsAuthored() const { return m_resolver != nullptr; }

    // Reads a part of this value. The path to it is added to any JsonError.
    void ReadPart(const Json& part, std::string_view key, void* into, void (*read)(void*, const ValueReader&)) const;

    [[noreturn]] void Expected(std::string_view what) const;

private:
    const Json& m_value;
    const JsonStyle& m_style;
    const ReferenceResolver* m_resolver;
};

// Adds a key to the front of the path in a caught error, and throws it on.
[[noreturn]] void RethrowAt(const JsonError& error, std::string_view key);
