/*
 * Carries a JSON value down into nested fields and makes errors say where they arose. Each
 * ReadPart that an error passes on its way up puts its key in front, so the path grows from the
 * innermost key outwards.
 */
#include "engine/reflect/ValueReader.h"

namespace {

// An error that knows the keys leading to the faulty value.
class PathError : public JsonError {
public:
    PathError(const std::string& keys, const std::string& fault)
        : JsonError(keys + ": " + fault), path(keys), reason(fault) {}

    std::string path;
    std::string reason;
};

} // namespace

ValueReader::ValueReader(const Json& value, const JsonStyle& style, const ReferenceResolver* resolver)
    : m_value(value), m_style(style), m_resolver(resolver) {}

void ValueReader::ReadPart(const Json& part, std::string_view key, void* into,
                           void (*read)(void*, const ValueReader&)) const {
    try {
        read(into, ValueReader(part, m_style, m_resolver));
    } catch (const JsonError& error) {
        RethrowAt(error, key);
    }
}

void ValueReader::Expected(std::string_view what) const {
    throw JsonError("expected " + std::string(what) + ", found " + m_value.KindName());
}

void RethrowAt(const JsonError& error, std::string_view key) {
    if (const auto* inner = dynamic_cast<const PathError*>(&error)) {
        // Path and reason are kept apart so that a key can go in front: "x: expected a number"
        // caught under "size" becomes "size.x: expected a number".
        throw PathError(std::string(key) + "." + inner->path, inner->reason);
    }
    throw PathError(std::string(key), error.what());
}
