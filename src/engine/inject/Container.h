#pragma once

#include "engine/inject/Binding.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/scene/SceneObject.h"

class InjectionError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The services of one context: the global one, or a scene's, which falls back on its parent. Services are made first
// and injected after, so they may need each other. A field Inject<Container> gets the container that fills it.
//
//     container.Bind<RewardManager>();
//     container.Bind<LifeManager>().FromAsset();
//     container.Bind<SLTProgress>().OnlyInto<SLTEventManager>();
class Container final : public Object {
public:
    // It puts what it makes from templates into the scene, and is disposed when that is unloaded.
    static Ref<Container> Open(Container* parent, Scene& scene);
    // Lasts for the run. Empty until the first scene with a SceneContext is loaded, unless bound by hand.
    static Container& Global();
    // That of the active scene, or the global one if it has none.
    static Container& Current();
    ~Container() override;

    // T must be described if the container is to make it. It may be incomplete.
    template <class T>
    Binding& Bind() {
        return Bind(TypeOf<T>());
    }
    // One binding for each type, from the asking component's own object.
    template <class Requester, class... Types>
    void BindSiblings() {
        (Bind<Types>().FromSiblings().template OnlyInto<Requester>(), ...);
    }
    Binding& Bind(const TypeInfo& type);
    // Here or in a parent.
    template <class T>
    bool HasBinding() {
        return HasBinding(TypeOf<T>());
    }
    bool HasBinding(const TypeInfo& type);
    // Whether a binding, here or in a parent, answers every field that must be injected: those of the object or, for a
    // scene object, of every component in its tree. Asks for nothing to be made or found.
    bool Serves(Object* target);
    // Has it injected when the context has been installed.
    void QueueForInject(Object* target);
    // For installers: a copy that is injected, and wakes, when the context has been installed.
    Ref<SceneObject> InstantiateQueued(const SceneObject* original, Transform* parent = nullptr);

    template <class T>
    Ref<T> Resolve() {
        return Ref<T>::FromErased(Resolve(TypeOf<T>()));
    }
    template <class T>
    Ref<T> TryResolve() {
        return Ref<T>::FromErased(TryResolve(TypeOf<T>()));
    }
    // This context's first, then its parent's.
    template <class T>
    std::vector<Ref<T>> ResolveAll() {
        return detail::Typed<T>(ResolveAll(TypeOf<T>()));
    }
    RefBase Resolve(const TypeInfo& type);
    RefBase TryResolve(const TypeInfo& type);
    std::vector<RefBase> ResolveAll(const TypeInfo& type);
    // The single instances that it has supplied so far, in binding order.
    std::vector<Ref<Object>> Instances() const;

    // Fills the injected fields; for a scene object, those of every component in its tree.
    void InjectInto(Object* target);

    // A new, injected object that belongs to the caller.
    template <class T, class... Args>
    std::shared_ptr<T> Create(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        InjectInto(object.get());
        return object;
    }
    // By run-time type. `extra` is given to any injected field that it fits, before the bindings are asked.
    template <class T>
    std::shared_ptr<T> CreateByType(const TypeInfo& type, Object* extra = nullptr) {
        return std::dynamic_pointer_cast<T>(CreateObject(type, extra));
    }

    // Like their namesakes, but all that is new is injected before its first hook.
    Ref<SceneObject> Instantiate(const SceneObject* original, const Placement& placement);
    Ref<SceneObject> Instantiate(const SceneObject* original, Transform* parent = nullptr);
    Ref<SceneObject> Instantiate(const SceneObject* original, Vector3 position, float rotation,
                                 Transform* parent = nullptr);
    template <class T, class... Where>
        requires std::is_base_of_v<Component, T>
    Ref<T> Instantiate(const Ref<T>& original, const Where&... where) {
        const Ref<SceneObject> copy = Instantiate(original->GetSceneObject(), where...);
        return copy ? static_cast<T*>(detail::MatchingComponent(*original, *copy)) : nullptr;
    }
    Ref<Component> AddComponent(SceneObject* target, const TypeInfo& type);
    template <class T>
    Ref<T> AddComponent(SceneObject* target) {
        return RefAs<T>(AddComponent(target, TypeOf<T>()));
    }

    // The steps after binding; a SceneContext takes them. First: injects what is queued, and makes the eager
    // services and those with hooks.
    void FinishInstall();
    // Then: runs the start hooks, once, and begins to tick.
    void Start();

private:
    struct State;
    struct Request;
    static const struct FrameHook s_tickHook;

    Container(Container* parent, Scene& scene);

    void Dismantle() override;
    void Tick();
    static void TickAll();
    std::shared_ptr<Object> CreateObject(const TypeInfo& type, Object* extra);
    void InjectFields(Object& target, Object* extra);
    void FillInjections(Object& target, const std::vector<const InjectionInfo*>& injections, Object* extra);
    const std::vector<Binding*>& Bound(const TypeInfo& contract);
    static bool Fits(const Binding& binding, const Request& request);
    std::vector<Binding*> Matching(const Request& request);
    RefBase ResolveOne(const Request& request, bool isOptional);
    std::vector<RefBase> ResolveList(const Request& request);
    void Supply(Binding& binding, const Request& request, std::vector<RefBase>& found);
    Object* InstanceOf(Binding& binding);
    Object* Make(Binding& binding);
    Object* MakeFromOriginal(const Binding& binding, Object* original);

    std::unique_ptr<State> m_state;
};
