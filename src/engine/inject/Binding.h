#pragma once

#include "engine/reflect/TypeInfo.h"

#include <functional>

class Component;
class Container;
class DataAsset;
class SceneObject;

// How one type is supplied. Unless told otherwise it is one new instance, made when first needed, and bound under
// its own type and all its interfaces.
class Binding {
public:
    explicit Binding(const TypeInfo& type) : m_type(&type) {}

    // What it is bound as.
    Binding& SelfOnly();
    Binding& InterfacesOnly();
    template <class... Types>
    Binding& AlsoAs() {
        return (AlsoAs(TypeOf<Types>()), ...);
    }
    template <class... Types>
    Binding& OnlyAs() {
        return SelfOnly().InterfacesOnly(false).AlsoAs<Types...>();
    }

    // Where it comes from. An instance is not injected; see Container::QueueForInject.
    Binding& FromInstance(Object* instance);
    Binding& FromCopyOf(const DataAsset* asset);
    // The component on a new instance of the template.
    Binding& FromTemplate(const SceneObject* original);
    Binding& FromTemplate(const Component* original);
    // The data asset or template of that name, by default the type's own name.
    Binding& FromAsset(std::string name = {});
    Binding& FromMethod(std::function<Object*(Container&)> make);
    // Whatever is bound as Other.
    template <class Other>
    Binding& FromResolve() {
        return FromResolve(TypeOf<Other>());
    }
    // These bind the type itself only, look at inactive objects too, and give the first match or, to a list, all.
    // From the context's scene; the first match is remembered for as long as it lasts:
    Binding& FromHierarchy();
    // From the asking component's object, or from that and its ancestors. Finding none is no error.
    Binding& FromSiblings();
    Binding& FromParents();

    // Made when the context is installed, even if nobody asks.
    Binding& Eager();
    // A new instance for every request.
    Binding& Transient();
    // Served only to a Requester or its subclasses, and to them before any binding without a condition.
    template <class Requester>
    Binding& OnlyInto() {
        return OnlyInto(TypeOf<Requester>());
    }

private:
    friend class Container;

    enum class Source { New, Instance, Copy, Template, Asset, Method, Resolve, Hierarchy, Siblings, Parents };

    Binding& AlsoAs(const TypeInfo& type);
    Binding& InterfacesOnly(bool withInterfaces);
    Binding& FromResolve(const TypeInfo& type);
    Binding& OnlyInto(const TypeInfo& type);
    Binding& From(Source source, const Object* origin);
    std::vector<const TypeInfo*> Contracts() const;

    const TypeInfo* m_type;
    const TypeInfo* m_onlyInto = nullptr;
    const TypeInfo* m_resolves = nullptr;
    std::vector<const TypeInfo*> m_alsoAs;
    Source m_source = Source::New;
    Ref<Object> m_origin;
    std::string m_assetName;
    std::function<Object*(Container&)> m_make;
    Ref<Object> m_instance;
    Ref<Object> m_firstInScene;
    bool m_asSelf = true;
    bool m_asInterfaces = true;
    bool m_isEager = false;
    bool m_isTransient = false;
    bool m_isBeingMade = false;
};
