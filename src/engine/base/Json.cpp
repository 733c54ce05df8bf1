/*
 * Stores a JSON value as one variant and gives checked access to it. The variant's index is the
 * kind, so its alternatives, the Kind enumeration and the names in KindName must keep one order.
 * The As functions throw through ThrowExpected, while the Or functions test first and return their
 * fallback. Lookups build on Find, and changes go through the Items and Members that are not
 * const, which turn a null into a container.
 */
#include "engine/base/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

namespace {

// Two to the 63rd, which a double holds exactly. The largest int64_t is one less and has no exact
// double, so the upper test has to be strict.
constexpr double Int64Limit = 9223372036854775808.0;

// Goes through text because plain widening would turn 0.1f into 0.10000000149011612.
double ShortestDouble(float value) {
    char digits[32];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    double result = value;
    std::from_chars(digits, end, result);
    return result;
}

// Cuts reals towards zero, so -2.9 gives -2. NaN fails both comparisons and gives nothing, as do
// reals out of range, whose cast would be undefined.
std::optional<int64_t> ToInt64(const Json& value) {
    if (value.IsInteger()) {
        return value.AsInt64();
    }
    if (value.IsReal() && value.AsDouble() >= -Int64Limit && value.AsDouble() < Int64Limit) {
        return static_cast<int64_t>(value.AsDouble());
    }
    return std::nullopt;
}

std::optional<int> ToInt(const Json& value) {
    const std::optional<int64_t> wide = ToInt64(value);
    if (!wide || !std::in_range<int>(*wide)) {
        return std::nullopt;
    }
    return static_cast<int>(*wide);
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : m_value(value) {}
Json::Json(Kind, int64_t value) : m_value(value) {}
Json::Json(float value) : m_value(ShortestDouble(value)) {}
Json::Json(double value) : m_value(value) {}
Json::Json(const char* value) : m_value(std::string(value)) {}
Json::Json(std::string_view value) : m_value(std::string(value)) {}
Json::Json(std::string value) : m_value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Takes its argument by value, so a value can be assigned a part of itself: the copy is complete
// before the old contents go.
Json& Json::operator=(Json other) noexcept {
    m_value = std::move(other.m_value);
    return *this;
}

Json Json::Array() {
    return Array(ItemList());
}

Json Json::Array(ItemList items) {
    Json array;
    array.m_value = std::move(items);
    return array;
}

Json Json::Object() {
    return Object(MemberList());
}

Json Json::Object(MemberList members) {
    Json object;
    object.m_value = std::move(members);
    return object;
}

const char* Json::KindName() const {
    static constexpr const char* Names[] = {"null",     "a boolean", "a whole number", "a number",
                                            "a string", "an array",  "an object"};
    return Names[m_value.index()];
}

// Shows a number itself rather than its kind, since its range may be what failed: "expected a
// 32-bit whole number, found 3000000000".
void Json::ThrowExpected(const char* expected) const {
    throw JsonError(fmt::format("expected {}, found {}", expected, IsNumber() ? Dump() : KindName()));
}

bool Json::AsBool() const {
    if (!IsBool()) {
        ThrowExpected("a boolean");
    }
    return std::get<bool>(m_value);
}

int Json::AsInt() const {
    const std::optional<int> value = ToInt(*this);
    if (!value) {
        ThrowExpected("a 32-bit whole number");
    }
    return *value;
}

// Integers must return here first: ToInt64 calls this function for them, so the two would
// otherwise call each other without end.
int64_t Json::AsInt64() const {
    if (IsInteger()) {
        return std::get<int64_t>(m_value);
    }
    const std::optional<int64_t> value = ToInt64(*this);
    if (!value) {
        ThrowExpected("a whole number");
    }
    return *value;
}

float Json::AsFloat() const {
    return static_cast<float>(AsDouble());
}

// Integers beyond 2 to the 53rd may be rounded, as a double cannot hold them all.
double Json::AsDouble() const {
    if (!IsNumber()) {
        ThrowExpected("a number");
    }
    return IsReal() ? std::get<double>(m_value) : static_cast<double>(std::get<int64_t>(m_value));
}

const std::string& Json::AsString() const {
    if (!IsString()) {
        ThrowExpected("a string");
    }
    return std::get<std::string>(m_value);
}

bool Json::BoolOr(bool fallback) const {
    return IsBool() ? AsBool() : fallback;
}

// A number out of range gives the fallback too, but a real is cut: 2.7 gives 2.
int Json::IntOr(int fallback) const {
    return ToInt(*this).value_or(fallback);
}

int64_t Json::Int64Or(int64_t fallback) const {
    return ToInt64(*this).value_or(fallback);
}

float Json::FloatOr(float fallback) const {
    return IsNumber() ? AsFloat() : fallback;
}

double Json::DoubleOr(double fallback) const {
    return IsNumber() ? AsDouble() : fallback;
}

std::string Json::StringOr(std::string_view fallback) const {
    return IsString() ? AsString() : std::string(fallback);
}

size_t Json::Size() const {
    if (IsArray()) {
        return Items().size();
    }
    return IsObject() ? Members().size() : 0;
}

// A null yields one shared empty list, so the value stays null, unlike in the overload below.
const Json::ItemList& Json::Items() const {
    static const ItemList none;
    if (IsNull()) {
        return none;
    }
    if (!IsArray()) {
        ThrowExpected("an array");
    }
    return std::get<ItemList>(m_value);
}

// Even a caller that merely looks turns a null into an array here, so read through a const
// reference to leave it alone.
Json::ItemList& Json::Items() {
    if (IsNull()) {
        m_value = ItemList();
    }
    if (!IsArray()) {
        ThrowExpected("an array");
    }
    return std::get<ItemList>(m_value);
}

const Json::MemberList& Json::Members() const {
    static const MemberList none;
    if (IsNull()) {
        return none;
    }
    if (!IsObject()) {
        ThrowExpected("an object");
    }
    return std::get<MemberList>(m_value);
}

Json::MemberList& Json::Members() {
    if (IsNull()) {
        m_value = MemberList();
    }
    if (!IsObject()) {
        ThrowExpected("an object");
    }
    return std::get<MemberList>(m_value);
}

Json& Json::Add(Json item) {
    return Items().emplace_back(std::move(item));
}

const Json& Json::operator[](size_t index) const {
    const ItemList& items = Items();
    if (index >= items.size()) {
        throw JsonError(fmt::format("expected at least {} items, found {}", index + 1, items.size()));
    }
    return items[index];
}

// Goes through the const overload, so a null is not turned into an array and a missing item throws
// instead of being added.
Json& Json::operator[](size_t index) {
    return const_cast<Json&>(std::as_const(*this)[index]);
}

// Searches the members in order and compares each key, so the cost grows with the size of the
// object.
const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) {
        return nullptr;
    }
    for (const auto& [name, value] : Members()) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

// The null returned for a missing member is shared and lives as long as the program, so the
// reference stays valid.
const Json& Json::Get(std::string_view key) const {
    static const Json null;
    const Json* value = Find(key);
    return value ? *value : null;
}

const Json& Json::At(std::string_view key) const {
    const Json* value = Find(key);
    if (!value) {
        throw JsonError(fmt::format("\"{}\" is missing", key));
    }
    return *value;
}

Json& Json::operator[](std::string_view key) {
    if (Json* value = Find(key)) {
        return *value;
    }
    // Reached for a null as well, which Members turns into an object, so chained keys build nested
    // objects; other kinds throw there.
    return Members().emplace_back(std::string(key), Json()).second;
}

Json& Json::Set(std::string_view key, Json value) {
    (*this)[key] = std::move(value);
    return *this;
}

bool Json::Remove(std::string_view key) {
    // Testing the kind first keeps a null from becoming an empty object, and other kinds from
    // throwing.
    return IsObject() && std::erase_if(Members(), [key](const Member& member) { return member.first == key; }) > 0;
}

bool Json::operator==(const Json& other) const {
    // Only an integer beside a real is compared as doubles, so 3 equals 3.0. Two integers fall
    // through to the variant and compare exactly, even where their doubles would be the same.
    if (IsNumber() && other.IsNumber() && GetKind() != other.GetKind()) {
        return AsDouble() == other.AsDouble();
    }
    if (IsObject() && other.IsObject()) {
        const MemberList& mine = Members();
        const MemberList& theirs = other.Members();
        // With equal counts and distinct keys, finding each of these members in the other object
        // is enough; no search the other way is needed.
        if (mine.size() != theirs.size()) return false;
        for (size_t index = 0; index < mine.size(); ++index) {
            // Two objects read from like texts list their keys in one order, which spares a search for each.
            const Member& member = mine[index];
            const Json* match = theirs[index].first == member.first ? &theirs[index].second : other.Find(member.first);
            if (!match || !(*match == member.second)) return false;
        }
        return true;
    }
    // Values of different kinds differ here by their index, and arrays compare item by item,
    // coming back to this operator.
    return m_value == other.m_value;
}
