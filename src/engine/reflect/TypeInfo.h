#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FieldInfo;
struct MethodInfo;
struct InjectionInfo;
struct TypeMembers;

// A class or interface at run time. Its bases and interfaces come from the compiler, its members from its DESCRIBE.
// There is one per type, so compare them by address or with ==.
class TypeInfo {
public:
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    static const TypeInfo& Of(const std::type_info& type);
    // A described type by its qualified name, or by its simple name if only one has it. Null when there is none.
    static const TypeInfo* Find(std::string_view name);
    // Every described type, sorted by qualified name.
    static std::vector<const TypeInfo*> All();

    // "Popup" and "UI::Popup".
    const std::string& Name() const { return m_name; }
    const std::string& FullName() const { return m_fullName; }
    // The base class, or null.
    const TypeInfo* Base() const { return m_base; }
    // Whether this is the other type, derives from it or implements it. Most calls ask of a type that it is not,
    // which its bits tell at once: a level's searches for components ask it millions of times.
    bool IsA(const TypeInfo& other) const {
        return this == &other ||
               ((m_kin[0] & other.m_bits[0]) != 0 && (m_kin[1] & other.m_bits[1]) != 0 && HasAncestor(other));
    }
    // Every direct or inherited base that does not derive from Object.
    std::vector<const TypeInfo*> Interfaces() const;
    bool IsDescribed() const;
    bool operator==(const TypeInfo& other) const { return this == &other; }

    // The part of an instance of this type that is a `base`; null when it is none.
    void* Upcast(void* instance, const TypeInfo& base) const;
    // The object as this type, for Ref::FromErased; empty when it is none.
    RefBase RefTo(Object* object) const;

    // A described type that is not abstract can be made if it has a constructor without arguments.
    bool CanCreate() const;
    std::unique_ptr<Object> CreateObject() const;
    std::shared_ptr<void> CreateShared() const;

    // Members, inherited ones first. A field may be named without its "m_".
    const std::vector<const FieldInfo*>& Fields() const;
    const std::vector<const InjectionInfo*>& Injections() const;
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    TypeMembers& Members() const { return *m_members; }

private:
    friend struct TypeRegistry;

    // A base, and where it lies within an earlier ancestor (or within the type itself, for a `via` of -1). Where no
    // virtual base lies on the way, `fixedOffset` says at once where it lies within the type itself.
    struct Ancestor {
        const TypeInfo* type;
        int via;
        std::ptrdiff_t offset;
        bool isVirtual;
        bool isFixed = false;
        std::ptrdiff_t fixedOffset = 0;
    };

    explicit TypeInfo(std::string fullName);
    bool HasAncestor(const TypeInfo& other) const;
    void* AddressOf(void* instance, int ancestor) const;

    std::string m_name;
    std::string m_fullName;
    const TypeInfo* m_base = nullptr;
    const std::type_info* m_runtimeType = nullptr;
    std::vector<Ancestor> m_ancestors;
    // Two bits that stand for the type, one in each word, and those of its ancestors and itself together, so that
    // most types that it is not are told apart without a search.
    std::uint64_t m_bits[2];
    std::uint64_t m_kin[2];
    TypeMembers* m_members;

    friend class Object;
};

namespace detail {
const TypeInfo& TypeOfPointee(const std::type_info& pointerType);
}

// T may be incomplete.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& type = detail::TypeOfPointee(typeid(T*));
    return type;
}

// The object as a T; empty when it is none. T may be incomplete.
template <class T>
Ref<T> RefAs(Object* object) {
    return Ref<T>::FromErased(TypeOf<T>().RefTo(object));
}
