#pragma once

#include "engine/reflect/Enum.h"
#include "engine/reflect/Members.h"
#include "engine/reflect/Values.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// Which copy stands for which original while a tree or an asset is cloned. A tree's copy names all of its objects
// before it looks any up, so they are kept in a list, put in order at the first look: a map would take memory for
// each of the thousands of objects that a level copies.
class CloneMap {
public:
    using Entry = std::pair<const Object*, Object*>;

    CloneMap() = default;
    // Takes its list's memory from one that an earlier clone gave back.
    explicit CloneMap(std::vector<Entry> entries) : m_copies(std::move(entries)) { m_copies.clear(); }
    std::vector<Entry> Entries() && { return std::move(m_copies); }

    void Reserve(std::size_t count) { m_copies.reserve(count); }
    void Add(const Object& original, Object& copy) {
        m_copies.emplace_back(&original, &copy);
        m_present |= BitOf(&original);
        m_inOrder = false;
    }
    // The copy of what the handle points at, or the handle itself if that was not cloned. Of two copies given for
    // one original, the later.
    RefBase Map(const RefBase& original, const TypeInfo& type) const;

private:
    static constexpr std::size_t MostUnsorted = 64;

    // One of 64 bits for each original, so that most references out of the tree, to assets and the like, are told
    // at once that they were not cloned.
    static std::uint64_t BitOf(const Object* original) {
        return std::uint64_t(1) << ((reinterpret_cast<std::uintptr_t>(original) * 0x9E3779B97F4A7C15ULL) >> 58);
    }

    mutable std::vector<Entry> m_copies;
    std::uint64_t m_present = 0;
    mutable bool m_inOrder = true;
};

// Is shown the references, texts and records within a value.
class ValueVisitor {
public:
    virtual ~ValueVisitor() = default;
    virtual void OnReference(RefBase& reference, const TypeInfo& type) = 0;
    virtual void OnText(const std::string& text) = 0;
    virtual void OnRecord(void* record, const TypeInfo& type) = 0;
};

// Each of these works on the described fields of an instance whose most derived type is `type`.
void ReadFields(void* instance, const TypeInfo& type, const ValueReader& reader);
void ReadField(void* instance, const TypeInfo& type, const FieldInfo& field, const ValueReader& reader);
Json WriteFields(const void* instance, const TypeInfo& type, const JsonStyle& style);
void CopyFields(void* to, const void* from, const TypeInfo& type, const CloneMap& clones);
// The field that a bare value stands for in hand-written data: the first of the nearest class that has any.
const FieldInfo* MainField(const TypeInfo& type);
// One field of an object, state included, as JSON; nothing when there is no such field.
std::optional<Json> InspectField(const Object& object, std::string_view field);

namespace detail {

std::int64_t ReadInteger(const ValueReader& reader, std::int64_t lowest, std::int64_t highest);
std::int64_t ReadEnum(const ValueReader& reader, const EnumInfo* names);
Json WriteEnum(std::int64_t value, const EnumInfo* names, const JsonStyle& style);
RefBase ReadReference(const ValueReader& reader, const TypeInfo& type);
Json WriteReference(const RefBase& reference);
void ReadItems(const ValueReader& reader, void* list, void (*append)(void*, const ValueReader&));
const TypeInfo& HintedType(const ValueReader& reader, const TypeInfo& declared);
std::string KeyText(const Json& key);

} // namespace detail

// Reading, writing, copying and visiting for each kind of value. The general case is a described record.
template <class T>
struct Codec {
    static_assert(std::is_class_v<T>, "A field of this type cannot be described");
    static void Read(T& value, const ValueReader& reader) { ReadFields(&value, TypeOf<T>(), reader); }
    static Json Write(const T& value, const JsonStyle& style) {
        if constexpr (std::is_polymorphic_v<T>) {
            return WriteFields(dynamic_cast<const void*>(&value), TypeInfo::Of(typeid(value)), style);
        } else {
            return WriteFields(&value, TypeOf<T>(), style);
        }
    }
    static void Copy(T& to, const T& from, const CloneMap& clones) { CopyFields(&to, &from, TypeOf<T>(), clones); }
    static void Visit(T& value, ValueVisitor& visitor) { visitor.OnRecord(&value, TypeOf<T>()); }
};

template <class T>
struct ErasedCodec {
    static void Read(void* value, const ValueReader& reader) { Codec<T>::Read(*static_cast<T*>(value), reader); }
    static Json Write(const void* value, const JsonStyle& style) {
        return Codec<T>::Write(*static_cast<const T*>(value), style);
    }
    static void Copy(void* to, const void* from, const CloneMap& clones) {
        Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), clones);
    }
    static void Visit(void* value, ValueVisitor& visitor) { Codec<T>::Visit(*static_cast<T*>(value), visitor); }

    static constexpr ValueType Type{&Read, &Write, &Copy, &Visit};
};

template <class T>
struct LeafCodec {
    static void Copy(T& to, const T& from, const CloneMap&) { to = from; }
    static void Visit([[maybe_unused]] T& value, [[maybe_unused]] ValueVisitor& visitor) {
        if constexpr (std::is_same_v<T, std::string>) {
            visitor.OnText(value);
        }
    }
};

template <class T>
concept PlainValue = requires(T& value, const ValueReader& reader) { ReadValue(value, reader); };

template <PlainValue T>
struct Codec<T> : LeafCodec<T> {
    static void Read(T& value, const ValueReader& reader) { ReadValue(value, reader); }
    static Json Write(const T& value, const JsonStyle& style) { return WriteValue(value, style); }
};

template <class T>
    requires(std::is_integral_v<T> && !PlainValue<T>)
struct Codec<T> : LeafCodec<T> {
    // A 64-bit unsigned value travels as the signed value with the same bits.
    using Range = std::numeric_limits<std::conditional_t<sizeof(T) == sizeof(std::int64_t), std::int64_t, T>>;
    static void Read(T& value, const ValueReader& reader) {
        value = static_cast<T>(detail::ReadInteger(reader, Range::min(), Range::max()));
    }
    static Json Write(const T& value, const JsonStyle&) { return value; }
};

template <class T>
const EnumInfo* EnumNamesOrNull() {
    if constexpr (NamedEnum<T>) {
        return &NamesOfEnum(T{});
    } else {
        return nullptr;
    }
}

template <class T>
    requires(std::is_enum_v<T> && !PlainValue<T>)
struct Codec<T> : LeafCodec<T> {
    static void Read(T& value, const ValueReader& reader) {
        value = static_cast<T>(detail::ReadEnum(reader, EnumNamesOrNull<T>()));
    }
    static Json Write(const T& value, const JsonStyle& style) {
        return detail::WriteEnum(static_cast<std::int64_t>(value), EnumNamesOrNull<T>(), style);
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const ValueReader& reader) {
        value = Ref<T>::FromErased(detail::ReadReference(reader, TypeOf<T>()));
    }
    static Json Write(const Ref<T>& value, const JsonStyle&) { return detail::WriteReference(value); }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& clones) {
        to = Ref<T>::FromErased(clones.Map(from, TypeOf<T>()));
    }
    static void Visit(Ref<T>& value, ValueVisitor& visitor) { visitor.OnReference(value, TypeOf<T>()); }
};

template <>
struct Codec<CallList> {
    static void Read(CallList& value, const ValueReader& reader);
    static Json Write(const CallList& value, const JsonStyle& style);
    static void Copy(CallList& to, const CallList& from, const CloneMap& clones);
    static void Visit(CallList&, ValueVisitor&) {}
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const ValueReader& reader) {
        if (reader.Value().IsNull()) {
            value.reset();
        } else {
            Codec<T>::Read(value ? *value : value.emplace(T{}), reader);
        }
    }
    static Json Write(const std::optional<T>& value, const JsonStyle& style) {
        return value ? Codec<T>::Write(*value, style) : Json();
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CloneMap& clones) {
        to.reset();
        if (from) {
            Codec<T>::Copy(to.emplace(T{}), *from, clones);
        }
    }
    static void Visit(std::optional<T>& value, ValueVisitor& visitor) {
        if (value) {
            Codec<T>::Visit(*value, visitor);
        }
    }
};

// A described record that may be absent, or of a derived type. A clone gets a copy of its own.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const ValueReader& reader) {
        value.reset();
        if (!reader.Value().IsNull()) {
            const TypeInfo& type = detail::HintedType(reader, TypeOf<T>());
            ReadFields(Create(value, type), type, reader);
        }
    }
    static Json Write(const std::shared_ptr<T>& value, const JsonStyle& style) {
        return value ? Codec<T>::Write(*value, style) : Json();
    }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const CloneMap& clones) {
        to.reset();
        if (from) {
            CopyFields(Create(to, RealType(*from)), Whole(*from), RealType(*from), clones);
        }
    }
    static void Visit(std::shared_ptr<T>& value, ValueVisitor& visitor) {
        if (value) {
            visitor.OnRecord(Whole(*value), RealType(*value));
        }
    }

private:
    static void* Create(std::shared_ptr<T>& value, const TypeInfo& type) {
        const std::shared_ptr<void> whole = type.CreateShared();
        value = std::shared_ptr<T>(whole, static_cast<T*>(type.Upcast(whole.get(), TypeOf<T>())));
        return whole.get();
    }
    static const TypeInfo& RealType(T& value) { return TypeInfo::Of(typeid(value)); }
    static void* Whole(T& value) {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<void*>(&value);
        } else {
            return &value;
        }
    }
};

// A container that is written as a list of its items, in its order.
template <class List>
struct ListCodec {
    using Item = typename List::value_type;

    static void Read(List& list, const ValueReader& reader) {
        list.clear();
        detail::ReadItems(reader, &list, [](void* into, const ValueReader& itemReader) {
            Item item{};
            Codec<Item>::Read(item, itemReader);
            List& to = *static_cast<List*>(into);
            to.insert(to.end(), std::move(item));
        });
    }
    static Json Write(const List& list, const JsonStyle& style) {
        Json items = Json::Array();
        for (const Item& item : list) {
            items.Add(Codec<Item>::Write(item, style));
        }
        return items;
    }
    static void Copy(List& to, const List& from, const CloneMap& clones) {
        to.clear();
        for (const Item& original : from) {
            Item item{};
            Codec<Item>::Copy(item, original, clones);
            to.insert(to.end(), std::move(item));
        }
    }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {
    static void Visit([[maybe_unused]] std::vector<T>& list, [[maybe_unused]] ValueVisitor& visitor) {
        if constexpr (std::is_class_v<T>) {
            for (T& item : list) {
                Codec<T>::Visit(item, visitor);
            }
        }
    }
};

template <class T>
struct Codec<std::set<T>> : ListCodec<std::set<T>> {
    // Its items cannot change in place, and hold no references.
    static void Visit(std::set<T>&, ValueVisitor&) {}
};

// Any map whose keys are texts, whole numbers or enumerations.
template <class Map>
    requires requires { typename Map::mapped_type; }
struct Codec<Map> {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static void Read(Map& map, const ValueReader& reader) {
        map = Map();
        for (const auto& [name, member] : reader.Value().Members()) {
            Key key{};
            const Json keyJson = std::is_integral_v<Key> ? Json::TryParse(name).value_or(Json(name)) : Json(name);
            reader.ReadPart(keyJson, name, &key, &ErasedCodec<Key>::Read);
            reader.ReadPart(member, name, &map[key], &ErasedCodec<Value>::Read);
        }
    }
    static Json Write(const Map& map, const JsonStyle& style) {
        Json members = Json::Object();
        for (const auto& [key, value] : map) {
            members.Set(detail::KeyText(Codec<Key>::Write(key, style)), Codec<Value>::Write(value, style));
        }
        return members;
    }
    static void Copy(Map& to, const Map& from, const CloneMap& clones) {
        to = Map();
        for (const auto& [key, value] : from) {
            Codec<Value>::Copy(to[key], value, clones);
        }
    }
    static void Visit(Map& map, ValueVisitor& visitor) {
        for (auto&& [key, value] : map) {
            Codec<Value>::Visit(value, visitor);
        }
    }
};
