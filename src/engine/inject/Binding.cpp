/*
 * Records how a type is to be supplied, for Container to act on; nothing is made or looked up
 * here. Each call changes some fields and returns the same binding, so calls chain, and where two
 * set the same field the later one wins.
 */
#include "engine/inject/Binding.h"

#include "engine/scene/DataAsset.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

Binding& Binding::SelfOnly() {
    m_asSelf = true;
    m_asInterfaces = false;
    return *this;
}

Binding& Binding::InterfacesOnly() {
    return InterfacesOnly(true);
}

// With false after SelfOnly(), as in OnlyAs, both flags are off and just the AlsoAs types remain.
Binding& Binding::InterfacesOnly(bool withInterfaces) {
    m_asSelf = false;
    m_asInterfaces = withInterfaces;
    return *this;
}

Binding& Binding::AlsoAs(const TypeInfo& type) {
    m_alsoAs.push_back(&type);
    return *this;
}

// Sets the origin even when it is null, so a change of source leaves no earlier origin behind.
Binding& Binding::From(Source source, const Object* origin) {
    m_source = source;
    m_origin = const_cast<Object*>(origin);
    return *this;
}

Binding& Binding::FromInstance(Object* instance) {
    m_instance = instance;
    return From(Source::Instance, instance);
}

Binding& Binding::FromCopyOf(const DataAsset* asset) {
    return From(Source::Copy, asset);
}

Binding& Binding::FromTemplate(const SceneObject* original) {
    return From(Source::Template, original);
}

Binding& Binding::FromTemplate(const Component* original) {
    return FromTemplate(original ? original->GetSceneObject() : nullptr);
}

Binding& Binding::FromAsset(std::string name) {
    m_assetName = name.empty() ? m_type->Name() : std::move(name);
    return From(Source::Asset, nullptr);
}

Binding& Binding::FromMethod(std::function<Object*(Container&)> make) {
    m_make = std::move(make);
    return From(Source::Method, nullptr);
}

// SelfOnly() leaves the AlsoAs types in place, so the binding can still be served under those.
Binding& Binding::FromResolve(const TypeInfo& type) {
    m_resolves = &type;
    return SelfOnly().From(Source::Resolve, nullptr);
}

Binding& Binding::FromHierarchy() {
    return SelfOnly().From(Source::Hierarchy, nullptr);
}

Binding& Binding::FromSiblings() {
    return SelfOnly().From(Source::Siblings, nullptr);
}

Binding& Binding::FromParents() {
    return SelfOnly().From(Source::Parents, nullptr);
}

Binding& Binding::Eager() {
    m_isEager = true;
    return *this;
}

Binding& Binding::Transient() {
    m_isTransient = true;
    return *this;
}

// Holds one type: a second call replaces the first, whereas AlsoAs adds up.
Binding& Binding::OnlyInto(const TypeInfo& type) {
    m_onlyInto = &type;
    return *this;
}

// Lists interfaces first, then the type itself, then the AlsoAs types not yet listed. A type T
// with interfaces A and B, also bound as B and C, gives A, B, T, C.
std::vector<const TypeInfo*> Binding::Contracts() const {
    std::vector<const TypeInfo*> contracts = m_asInterfaces ? m_type->Interfaces() : std::vector<const TypeInfo*>();
    if (m_asSelf) {
        contracts.push_back(m_type);
    }
    for (const TypeInfo* type : m_alsoAs) {
        if (std::ranges::count(contracts, type) == 0) {
            contracts.push_back(type);
        }
    }
    return contracts;
}
