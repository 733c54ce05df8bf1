#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// Thrown for text that is not JSON, and for a value that is read as a kind it is not.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A JSON value. Objects keep their members in insertion order, and whole numbers are kept as 64-bit integers, so they
// never pass through a double. Copies are deep. Adding to an array or object invalidates references into it.
//
//     Json reply = Json::Object({{"level", 3}, {"tags", Json::Array({"a", "b"})}});
//     reply["player"]["name"] = "Pip";
//     int level = Json::Parse(text)["level"].AsInt();
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

    using Member = std::pair<std::string, Json>;
    using ItemList = std::vector<Json>;
    using MemberList = std::vector<Member>;

    static constexpr int MaxDepth = 128;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral T>
    Json(T value) : Json(Kind::Integer, static_cast<int64_t>(value)) {}
    // Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    // Keeps other pointers from turning into booleans.
    Json(const void*) = delete;

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array();
    static Json Array(ItemList items);
    static Json Object();
    static Json Object(MemberList members);

    template <class Range>
    static Json ArrayOf(const Range& values) {
        Json array = Array();
        for (const auto& value : values) {
            array.Add(Json(value));
        }
        return array;
    }

    // Strict JSON, as files and peers send it. The error names the line and column. A repeated key's last value holds.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    // A hand-written file: comments are allowed, a repeated key is an error, and errors start with the file's name.
    static Json ParseAuthored(std::string_view text, std::string_view fileName);

    // Compact, or indented by that many spaces. Whole reals keep their ".0"; NaN and infinities are written as null.
    std::string Dump(int indent = 0) const;
    // The text as a JSON string, with its quotes.
    static std::string Quote(std::string_view text);

    Kind GetKind() const { return static_cast<Kind>(m_value.index()); }
    // "a string", "an object" and so on, for error messages.
    const char* KindName() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsReal() const { return GetKind() == Kind::Real; }
    bool IsNumber() const { return IsInteger() || IsReal(); }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    // These throw JsonError for another kind or a number out of range. Integers and reals convert, towards zero.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;

    // These give the fallback instead of throwing.
    bool BoolOr(bool fallback) const;
    int IntOr(int fallback) const;
    int64_t Int64Or(int64_t fallback) const;
    float FloatOr(float fallback) const;
    double DoubleOr(double fallback) const;
    std::string StringOr(std::string_view fallback) const;

    // The number of items or members; 0 for anything else.
    size_t Size() const;

    // Reading treats null as an empty array or object, and changing turns it into one. Other kinds throw.
    const ItemList& Items() const;
    ItemList& Items();
    const MemberList& Members() const;
    MemberList& Members();

    Json& Add(Json item);
    // Throws past the end.
    const Json& operator[](size_t index) const;
    Json& operator[](size_t index);

    // Null when there is no such member, or this is no object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // The member, or a null value. Never changes anything.
    const Json& Get(std::string_view key) const;
    // The member, which must be there.
    const Json& At(std::string_view key) const;
    const Json& operator[](std::string_view key) const { return Get(key); }
    // Adds a null member when there is none; use Get to read from a value that is not const.
    Json& operator[](std::string_view key);
    // Returns this object, so that calls chain.
    Json& Set(std::string_view key, Json value);
    bool Remove(std::string_view key);

    // Numbers compare by value, and objects without regard to order.
    bool operator==(const Json& other) const;

private:
    Json(Kind, int64_t value);

    [[noreturn]] void ThrowExpected(const char* expected) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, ItemList, MemberList> m_value;
};
