/*
 * Builds the run-time picture of C++ types and answers questions about it. The first lookup of a
 * type reads its bases from the ABI, recursively, and flattens them into one list of ancestors
 * with offsets. Casts, ancestry tests and method searches walk that list, while fields and
 * injections are gathered along it once per type and then kept. Lookups and gathering share the
 * registry's mutex.
 */
#include "engine/reflect/TypeInfo.h"

#include "engine/base/Demangle.h"
#include "engine/reflect/Describe.h"

#include <cxxabi.h>
#include <algorithm>
#include <map>
#include <mutex>

// All types, for the life of the process. The local server reads records on its own threads, hence the lock.
// Bases are read from the type information of the C++ ABI, so that no class has to list them.
struct TypeRegistry {
    // The registry is never deleted, so references to a TypeInfo stay good even while static
    // objects are destroyed at exit.
    static TypeRegistry& Get() {
        static auto* registry = new TypeRegistry;
        return *registry;
    }

    // One type may have several type_info objects: one per library, and one wherever it is incomplete.
    TypeInfo& Lookup(const std::type_info& runtimeType) {
        if (const auto known = byAddress.find(&runtimeType); known != byAddress.end()) {
            return *known->second;
        }
        const std::string mangled = runtimeType.name();
        const bool isLocalToFile = mangled.find("_GLOBAL__N") != std::string::npos;
        // Types in unnamed namespaces of different files can have the same mangled name, so they
        // are told apart by address. For the others the name joins the type_info objects of
        // several libraries into one TypeInfo.
        TypeInfo*& slot = isLocalToFile ? byAddress[&runtimeType] : byMangledName[mangled];
        if (!slot) {
            slot = new TypeInfo(Demangle(mangled.c_str()));
        }
        TypeInfo& type = *slot;
        byAddress[&runtimeType] = &type;
        // The type_info of an incomplete class shows no bases. An empty list is therefore tried
        // again with each new type_info until one brings the bases; a class that has none merely
        // repeats a cheap check.
        if (type.m_ancestors.empty()) {
            type.m_runtimeType = &runtimeType;
            AddBases(type, runtimeType);
        }
        return type;
    }

    void AddBases(TypeInfo& type, const std::type_info& runtimeType) {
        if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&runtimeType)) {
            // The ABI uses this kind only for a single, public, non-virtual base at offset 0.
            // Other classes with bases have the second kind, and a class without bases is neither.
            AddBase(type, *single->__base_type, 0, false);
        } else if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&runtimeType)) {
            const abi::__base_class_type_info* bases = several->__base_info;
            for (unsigned index = 0; index < several->__base_count; ++index) {
                AddBase(type, *bases[index].__base_type, bases[index].__offset(), bases[index].__is_virtual_p());
            }
        }
    }

    void AddBase(TypeInfo& type, const std::type_info& runtimeBase, std::ptrdiff_t offset, bool isVirtual) {
        const TypeInfo& base = Lookup(runtimeBase);
        // The first base counts until one that derives from Object replaces it, so an interface
        // listed before the real base class does not become m_base.
        if (!type.m_base || base.IsA(Lookup(typeid(Object)))) {
            type.m_base = &base;
        }
        const int baseIndex = static_cast<int>(type.m_ancestors.size());
        type.m_ancestors.push_back({&base, -1, offset, isVirtual, !isVirtual, offset});
        type.m_kin[0] |= base.m_kin[0];
        type.m_kin[1] |= base.m_kin[1];
        for (TypeInfo::Ancestor inherited : base.m_ancestors) {
            // Indices into the base's list become indices into this one. For a base at index 2, a
            // `via` of -1 turns into 2, the base itself, and a `via` of 0 into 3, the first entry
            // copied after it.
            inherited.via += baseIndex + 1;
            const TypeInfo::Ancestor& via = type.m_ancestors[static_cast<std::size_t>(inherited.via)];
            // One virtual step anywhere on the way rules out a fixed offset. Otherwise offsets add
            // up: a base at 16 whose own base lies at 8 gives 24. `via` points into the vector, so
            // it must be read before the push_back below can move the entries.
            inherited.isFixed = via.isFixed && !inherited.isVirtual;
            inherited.fixedOffset = via.fixedOffset + inherited.offset;
            type.m_ancestors.push_back(inherited);
        }
    }

    static void Gather(const TypeInfo& type, TypeMembers& into) {
        for (const TypeInfo::Ancestor& ancestor : type.m_ancestors) {
            // Only direct bases are visited here, as each brings its own bases by recursion. They
            // come before the type's own fields, an order on which FindField depends.
            if (ancestor.via < 0) {
                Gather(*ancestor.type, into);
            }
        }
        for (const FieldInfo& field : type.Members().fields) {
            // The address stays good because `fields` is a deque, which does not move its elements
            // when it grows at the end.
            into.allFields.push_back(&field);
        }
        for (const InjectionInfo& injection : type.Members().injections) {
            into.allInjections.push_back(&injection);
        }
    }

    static const TypeMembers& Gathered(const TypeInfo& type) {
        TypeMembers& members = type.Members();
        // The acquire pairs with the release below: a thread that sees true also sees the finished
        // lists. The second check, under the lock, keeps two threads from filling them twice.
        // Fields described after this point are not picked up.
        if (members.isGathered.load(std::memory_order_acquire)) {
            return members;
        }
        const std::lock_guard lock(Get().mutex);
        if (!members.isGathered.load(std::memory_order_relaxed)) {
            Gather(type, members);
            members.isGathered.store(true, std::memory_order_release);
        }
        return members;
    }

    // Not recursive: code that already holds it, such as AddBase, must call Lookup and not
    // TypeInfo::Of.
    std::mutex mutex;
    std::unordered_map<const std::type_info*, TypeInfo*> byAddress;
    std::unordered_map<std::string, TypeInfo*> byMangledName;
    std::multimap<std::string, const TypeInfo*, std::less<>> describedBySimpleName;
};

namespace {

std::string_view SimpleName(std::string_view fullName) {
    // Scopes are searched only before the first "<", so "UI::List<Game::Item>" gives
    // "List<Game::Item>".
    const auto scopeEnd = fullName.substr(0, fullName.find('<')).rfind("::");
    return scopeEnd == std::string_view::npos ? fullName : fullName.substr(scopeEnd + 2);
}

[[noreturn]] void ThrowCannotCreate(const TypeInfo& type) {
    throw std::logic_error("Cannot create a " + type.FullName() +
                           (type.IsDescribed() ? ": it is abstract or needs arguments" : ": it has no DESCRIBE"));
}

} // namespace

// m_name must stay declared before m_fullName, since it is made from the text that is then moved
// away.
TypeInfo::TypeInfo(std::string fullName)
    : m_name(SimpleName(fullName)), m_fullName(std::move(fullName)), m_members(new TypeMembers) {
    const std::size_t hash = std::hash<std::string>()(m_fullName);
    // A hash of 200 sets bit 200 % 64 = 8 in the first word and bit 200 / 64 % 64 = 3 in the
    // second. Types may share bits, so a match is only a hint that HasAncestor has to confirm.
    m_bits[0] = std::uint64_t{1} << (hash % 64);
    m_bits[1] = std::uint64_t{1} << (hash / 64 % 64);
    m_kin[0] = m_bits[0];
    m_kin[1] = m_bits[1];
}

const TypeInfo& TypeInfo::Of(const std::type_info& type) {
    TypeRegistry& registry = TypeRegistry::Get();
    const std::lock_guard lock(registry.mutex);
    return registry.Lookup(type);
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto [first, last] = TypeRegistry::Get().describedBySimpleName.equal_range(SimpleName(name));
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second->FullName() == name) {
            return entry->second;
        }
    }
    // The last comparison lets only an unscoped name through: "Popup" finds a lone UI::Popup, but
    // "Game::Popup" does not.
    return std::distance(first, last) == 1 && first->first == name ? first->second : nullptr;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : TypeRegistry::Get().describedBySimpleName) {
        types.push_back(type);
    }
    std::ranges::sort(types, {}, &TypeInfo::m_fullName);
    return types;
}

bool TypeInfo::HasAncestor(const TypeInfo& other) const {
    return std::ranges::find(m_ancestors, &other, &Ancestor::type) != m_ancestors.end();
}

std::vector<const TypeInfo*> TypeInfo::Interfaces() const {
    std::vector<const TypeInfo*> interfaces;
    for (const Ancestor& ancestor : m_ancestors) {
        // An interface inherited along several paths has several entries, hence the test for
        // duplicates.
        if (!ancestor.type->IsA(TypeOf<Object>()) && std::ranges::count(interfaces, ancestor.type) == 0) {
            interfaces.push_back(ancestor.type);
        }
    }
    return interfaces;
}

bool TypeInfo::IsDescribed() const {
    return m_members->isDescribed;
}

// `instance` must be the start of an object of exactly this type, or of this type's part in a
// larger one. An ancestor of -1 means the type itself and ends the recursion.
void* TypeInfo::AddressOf(void* instance, int ancestor) const {
    if (ancestor < 0) {
        return instance;
    }
    const Ancestor& step = m_ancestors[static_cast<std::size_t>(ancestor)];
    if (step.isFixed) {
        return static_cast<char*>(instance) + step.fixedOffset;
    }
    auto* derived = static_cast<char*>(AddressOf(instance, step.via));
    if (!step.isVirtual) {
        return derived + step.offset;
    }
    // For a virtual base, the offset says where in the virtual table the real one is kept.
    const char* virtualTable = *reinterpret_cast<char**>(derived);
    // The distance to a virtual base depends on the complete object's class, so it has to come
    // from the live object. If the table holds 16 at that place, the base lies 16 bytes after
    // `derived`.
    return derived + *reinterpret_cast<const std::ptrdiff_t*>(virtualTable + step.offset);
}

void* TypeInfo::Upcast(void* instance, const TypeInfo& base) const {
    if (this == &base) {
        return instance;
    }
    const auto ancestor = std::ranges::find(m_ancestors, &base, &Ancestor::type);
    if (ancestor == m_ancestors.end()) {
        return nullptr;
    }
    return AddressOf(instance, static_cast<int>(ancestor - m_ancestors.begin()));
}

RefBase TypeInfo::RefTo(Object* object) const {
    // Offsets count from the start of the complete object, which dynamic_cast to void* gives; the
    // Object part may lie further in.
    void* target = object ? object->GetTypeInfo().Upcast(dynamic_cast<void*>(object), *this) : nullptr;
    return target ? RefBase(target, object->LifeHandle()) : RefBase();
}

bool TypeInfo::CanCreate() const {
    return m_members->createObject || m_members->createRecord;
}

std::unique_ptr<Object> TypeInfo::CreateObject() const {
    if (!m_members->createObject) {
        ThrowCannotCreate(*this);
    }
    std::unique_ptr<Object> object(m_members->createObject());
    // A level makes thousands of objects, and each is asked for its class at once.
    ObjectAccess::KnowType(*object, *this);
    return object;
}

std::shared_ptr<void> TypeInfo::CreateShared() const {
    if (m_members->createRecord) {
        return {m_members->createRecord(), m_members->freeRecord};
    }
    const std::shared_ptr<Object> object = CreateObject();
    // Shares ownership with `object` but points at the start of the complete object, so the
    // deleter still runs on the Object.
    return {object, dynamic_cast<void*>(object.get())};
}

const std::vector<const FieldInfo*>& TypeInfo::Fields() const {
    return TypeRegistry::Gathered(*this).allFields;
}

const std::vector<const InjectionInfo*>& TypeInfo::Injections() const {
    return TypeRegistry::Gathered(*this).allInjections;
}

// Searches from the end, so that a subclass's field hides its base's.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    const auto isNamed = [name](const FieldInfo* field) {
        const std::string_view own = field->name;
        return own == name || (own.starts_with("m_") && own.substr(2) == name);
    };
    const auto& fields = Fields();
    const auto field = std::find_if(fields.rbegin(), fields.rend(), isNamed);
    return field != fields.rend() ? *field : nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    const auto findIn = [name](const TypeInfo& type) -> const MethodInfo* {
        const auto method = std::ranges::find(type.m_members->methods, name, &MethodInfo::name);
        return method != type.m_members->methods.end() ? &*method : nullptr;
    };
    const MethodInfo* method = findIn(*this);
    // Ancestors are listed depth first, so a base and everything it inherits are searched before
    // the next base.
    for (auto ancestor = m_ancestors.begin(); !method && ancestor != m_ancestors.end(); ++ancestor) {
        method = findIn(*ancestor->type);
    }
    return method;
}

const TypeInfo& detail::TypeOfPointee(const std::type_info& pointerType) {
    // typeid(T*) is allowed for an incomplete T where typeid(T) is not, so the class is reached
    // through its pointer type.
    return TypeInfo::Of(*static_cast<const abi::__pbase_type_info&>(pointerType).__pointee);
}

// The class changes while constructors and destructors run, so the cached answer is checked.
const TypeInfo& Object::GetTypeInfo() const {
    if (!m_typeInfo || m_typeInfo->m_runtimeType != &typeid(*this)) {
        m_typeInfo = &TypeInfo::Of(typeid(*this));
    }
    return *m_typeInfo;
}

bool TypeAccess::BeginDescription(const TypeInfo& type) {
    // Marks the type before anything is added, so only the first call returns true and enters it
    // in the name index.
    if (std::exchange(type.Members().isDescribed, true)) {
        return false;
    }
    TypeRegistry::Get().describedBySimpleName.emplace(type.Name(), &type);
    return true;
}
