/*
 * Keeps the bindings of one context and answers requests for services, making each service when it
 * is first needed. A request starts at its own container and goes up through the parents until a
 * level has a fitting binding; that level then searches its scene, or goes through InstanceOf and
 * Make. Injecting a new service can ask for further ones, so these calls nest. Meanwhile the
 * shared s_contexts gathers hooks and sleeping copies, which the outermost Batch releases. The
 * steps run in the order Bind, FinishInstall, Start, then a Tick for each frame, and Dismantle at
 * the end.
 */
#include "engine/inject/Container.h"

#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Scratch.h"
#include "engine/reflect/Members.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/internal/Lifecycle.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

struct Container::State {
    Ref<Container> parent;
    Ref<Scene> scene;
    // A deque, because Bind hands out references and byContract keeps pointers to its elements;
    // adding at the end of a deque leaves both valid, where a vector would move them.
    std::deque<Binding> bindings;
    // Filled when first asked, since a binding is still being worded when Bind returns.
    std::unordered_map<const TypeInfo*, std::vector<Binding*>> byContract;
    // Bindings below this index are already in byContract and are not looked at again, so the
    // contracts of a binding must be complete before the next request to this container.
    std::size_t indexedCount = 0;

    std::vector<Ref<Object>> queued;
    // Also listed in queued for injection; kept here as well because these, unlike the scene's own
    // objects, must be woken by FinishInstall.
    std::vector<Ref<SceneObject>> queuedCopies;
    // Services that are not components, and copied data assets. They stay until Dismantle, while
    // components live in the scene.
    std::vector<Ref<Object>> owned;
    std::vector<Ref<IStartable>> startables;
    std::vector<Ref<ITickable>> tickables;
    std::vector<Ref<IDisposable>> disposables;
    bool isStarted = false;
    bool isClosing = false;
};

struct Container::Request {
    const TypeInfo& type;
    // Null when code asks through Resolve and not through a field; bindings with OnlyInto do not
    // fit such a request.
    Object* requester = nullptr;

    // Worded to follow "Nothing is bound as" and the like: only the type without a requester,
    // otherwise also who asks and, for a component, on which object.
    std::string Describe() const {
        if (!requester) {
            return type.FullName();
        }
        const auto* component = dynamic_cast<const Component*>(requester);
        return type.FullName() + ", which " + requester->GetTypeInfo().FullName() +
               (component ? " on " + component->GetSceneObject()->Path() : "") + " asks for";
    }
};

namespace {

constexpr int BeforeScripts = -10;

struct Contexts {
    Ref<Container> global;
    // In the order opened. Entries whose container is gone stay as empty Refs until the next Open
    // sweeps them, so readers must test each one.
    std::vector<Ref<Container>> open;
    int batchDepth = 0;
    std::vector<Ref<IInjected>> injected;
    std::vector<Ref<SceneObject>> asleep;
};

PerRun<Contexts> s_contexts;

template <class Hook, class Call>
void CallEach(const std::vector<Ref<Hook>>& services, Call call) {
    // The object is looked up at each turn and not before the loop, so a service whose Ref has
    // become empty through an earlier hook is skipped.
    for (const Ref<Hook>& service : services) {
        if (const Object* object = service.GetObject()) {
            Guarded(object->GetTypeInfo().Name(), [&] { ((*service).*call)(); });
        }
    }
}

// Holds back hooks until the outermost resolution is over: services that need each other are only whole by then.
class Batch {
public:
    Batch() { ++s_contexts->batchDepth; }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch() {
        // The depth drops before the hooks run, so a hook that resolves something opens an
        // outermost batch of its own. Both lists are swapped out first, so what such a hook adds
        // goes into fresh lists and is released by its own batch. OnInjected comes before waking,
        // so a new object sees its services injected before its own hooks start.
        if (--s_contexts->batchDepth == 0) {
            const auto asleep = std::exchange(s_contexts->asleep, {});
            CallEach(std::exchange(s_contexts->injected, {}), &IInjected::OnInjected);
            Lifecycle::Wake(asleep);
        }
    }
};

// The object itself or, for a scene object, every component in its tree.
void InjectionTargets(Object* target, std::vector<Ref<Object>>& targets) {
    // A null target is no scene object either and ends up as one empty Ref, which is why callers
    // test each entry. Targets are appended; the list is not cleared here.
    auto* tree = dynamic_cast<SceneObject*>(target);
    if (!tree) {
        targets.emplace_back(target);
        return;
    }
    Lifecycle::ForEachObject(*tree, [&](const SceneObject& object) {
        targets.insert(targets.end(), object.Components().begin(), object.Components().end());
    });
}

std::vector<Ref<Object>> InjectionTargets(Object* target) {
    std::vector<Ref<Object>> targets;
    InjectionTargets(target, targets);
    return targets;
}

} // namespace

const FrameHook Container::s_tickHook(FramePhase::Update, &Container::TickAll, BeforeScripts);

Container::Container(Container* parent, Scene& scene) : m_state(std::make_unique<State>()) {
    m_state->parent = parent;
    m_state->scene = &scene;
}

Container::~Container() = default;

Ref<Container> Container::Open(Container* parent, Scene& scene) {
    const Ref<Container> container = Adopt(std::unique_ptr<Container>(new Container(parent, scene)));
    scene.Unloading.Add(container, [container] { DestroyNow(container); });
    // Without this sweep the list would keep an empty entry for each scene that has been unloaded.
    std::erase(s_contexts->open, nullptr);
    s_contexts->open.push_back(container);
    return container;
}

Container& Container::Global() {
    if (!s_contexts->global) {
        s_contexts->global = Open(nullptr, Scenes::Kept());
    }
    return *s_contexts->global;
}

Container& Container::Current() {
    const auto& open = s_contexts->open;
    // Searched from the back, so if a scene has several containers, the one opened last is found.
    const auto own = std::find_if(open.rbegin(), open.rend(), [](const Ref<Container>& container) {
        return container && container->m_state->scene == &Scenes::Active();
    });
    return own != open.rend() ? **own : Global();
}

Binding& Container::Bind(const TypeInfo& type) {
    return m_state->bindings.emplace_back(type);
}

// Asked without a requester, so restricted bindings do not count: after only
// Bind<SLTProgress>().OnlyInto<SLTEventManager>(), asking for SLTProgress gives false.
bool Container::HasBinding(const TypeInfo& type) {
    return !Matching({type}).empty() || (m_state->parent && m_state->parent->HasBinding(type));
}

bool Container::Serves(Object* target) {
    for (const Ref<Object>& object : InjectionTargets(target)) {
        if (!object) {
            continue;
        }
        for (const InjectionInfo* injection : object->GetTypeInfo().Injections()) {
            // These fields cannot fail for want of a binding: optional ones and lists may stay
            // empty, siblings come from the object itself, and a Container field gets the
            // container.
            if (injection->isOptional || injection->fromSiblings || injection->assignList ||
                *injection->wanted == TypeOf<Container>()) {
                continue;
            }
            // The requester goes along, so that bindings restricted to its class count. Different
            // fields may be answered at different levels.
            const Request request{*injection->wanted, object.Get()};
            bool isBound = false;
            for (Container* container = this; container && !isBound; container = container->m_state->parent) {
                isBound = !container->Matching(request).empty();
            }
            if (!isBound) {
                return false;
            }
        }
    }
    return true;
}

void Container::QueueForInject(Object* target) {
    // Only FinishInstall empties this list, so a target queued later waits for another call of it.
    m_state->queued.emplace_back(target);
}

Ref<SceneObject> Container::InstantiateQueued(const SceneObject* original, Transform* parent) {
    if (!original) {
        throw MissingReference("The template to instantiate is missing");
    }
    SceneObject& copy = Lifecycle::Clone(*original);
    Lifecycle::Place(copy, parent, *m_state->scene);
    QueueForInject(&copy);
    return m_state->queuedCopies.emplace_back(&copy);
}

RefBase Container::Resolve(const TypeInfo& type) {
    return ResolveOne({type}, false);
}

RefBase Container::TryResolve(const TypeInfo& type) {
    return ResolveOne({type}, true);
}

std::vector<RefBase> Container::ResolveAll(const TypeInfo& type) {
    return ResolveList({type});
}

std::vector<Ref<Object>> Container::Instances() const {
    std::vector<Ref<Object>> instances;
    // Transient services are missing here, since InstanceOf does not note them, and so are
    // components found by a search in the scene.
    for (const Binding& binding : m_state->bindings) {
        if (binding.m_instance) {
            instances.push_back(binding.m_instance);
        }
    }
    return instances;
}

// Every binding of the contract, in the order bound, indexed first.
const std::vector<Binding*>& Container::Bound(const TypeInfo& contract) {
    State& state = *m_state;
    // Goes on where the last request stopped: with five bindings of which three are indexed, only
    // those at 3 and 4 are added. A contract that nobody bound gets an empty list.
    for (; state.indexedCount < state.bindings.size(); ++state.indexedCount) {
        Binding& binding = state.bindings[state.indexedCount];
        for (const TypeInfo* bound : binding.Contracts()) {
            state.byContract[bound].push_back(&binding);
        }
    }
    return state.byContract[&contract];
}

bool Container::Fits(const Binding& binding, const Request& request) {
    // Subclasses of the named class fit as well.
    return !binding.m_onlyInto || (request.requester && request.requester->GetTypeInfo().IsA(*binding.m_onlyInto));
}

std::vector<Binding*> Container::Matching(const Request& request) {
    // A copy of the indexed list, because callers make services while going through it, and a
    // service being made may bind more and so change that list.
    std::vector<Binding*> matching;
    for (Binding* binding : Bound(request.type)) {
        if (Fits(*binding, request)) {
            matching.push_back(binding);
        }
    }
    return matching;
}

RefBase Container::ResolveOne(const Request& request, bool isOptional) {
    // Decided before the bindings, so the asker gets the very container it asked and not the
    // parent's.
    if (request.type == TypeOf<Container>()) {
        return request.type.RefTo(this);
    }
    const Batch batch;
    // The nearest level with a fitting binding wins. A scene can thus replace a global service,
    // and two bindings on different levels are no conflict.
    for (Container* container = this; container; container = container->m_state->parent) {
        // The first two that fit, those bound only into the requester's class before the others. Every object of a
        // level asks for several services, so no list of them is made.
        std::array<Binding*, 2> special{};
        std::array<Binding*, 2> general{};
        for (Binding* binding : container->Bound(request.type)) {
            // One restricted and two general bindings that fit give the restricted one without an
            // error; two of the same kind are ambiguous only if that kind is chosen. Two places
            // are enough to tell.
            std::array<Binding*, 2>& kind = binding->m_onlyInto ? special : general;
            if (!kind[1] && Fits(*binding, request)) {
                (kind[0] ? kind[1] : kind[0]) = binding;
            }
        }
        const std::array<Binding*, 2>& matching = special[0] ? special : general;
        if (!matching[0]) {
            continue;
        }
        if (matching[1]) {
            throw InjectionError("Both " + matching[0]->m_type->FullName() + " and " + matching[1]->m_type->FullName() +
                                 " are bound as " + request.Describe());
        }
        Binding& binding = *matching[0];
        // Searching the scene for each object that is added to it would take quadratic time.
        if (binding.m_firstInScene) {
            return request.type.RefTo(binding.m_firstInScene);
        }
        const Binding::Source source = binding.m_source;
        const bool searches = source == Binding::Source::Hierarchy || source == Binding::Source::Siblings ||
                              source == Binding::Source::Parents;
        RefBase given;
        if (searches) {
            std::vector<RefBase> found;
            // The level that holds the binding supplies it, so a global binding searches the
            // global container's scene and not that of the asker.
            container->Supply(binding, request, found);
            // Only this search has the same answer for every asker; siblings and parents depend on
            // the requester. An empty result is not kept, so the next request searches again.
            if (source == Binding::Source::Hierarchy && !found.empty()) {
                binding.m_firstInScene = found.front().GetObject();
            }
            given = found.empty() ? RefBase() : found.front();
        } else {
            given = request.type.RefTo(container->InstanceOf(binding));
        }
        // A requester may well have no such sibling or parent, so these come back empty without an
        // error. The container's parent is not asked in either case, since a binding did match
        // here.
        if (!given.IsAlive() && !isOptional && source != Binding::Source::Siblings &&
            source != Binding::Source::Parents) {
            throw InjectionError("Its binding finds no " + request.Describe());
        }
        return given;
    }
    if (!isOptional) {
        throw InjectionError("Nothing is bound as " + request.Describe());
    }
    return {};
}

std::vector<RefBase> Container::ResolveList(const Request& request) {
    const Batch batch;
    std::vector<RefBase> found;
    // Unlike ResolveOne, this gathers from all levels and does not stop at the first that has
    // something.
    for (Container* container = this; container; container = container->m_state->parent) {
        for (Binding* binding : container->Matching(request)) {
            container->Supply(*binding, request, found);
        }
    }
    return found;
}

void Container::Supply(Binding& binding, const Request& request, std::vector<RefBase>& found) {
    const auto* component = dynamic_cast<const Component*>(request.requester);
    const SceneObject* askingObject = component ? component->GetSceneObject() : nullptr;
    std::vector<RefBase> supplied;
    switch (binding.m_source) {
        case Binding::Source::Hierarchy:
            supplied = m_state->scene->FindComponents(*binding.m_type, Inactive::Include);
            break;
        case Binding::Source::Siblings:
            supplied = detail::FindAll(askingObject, *binding.m_type, detail::SearchRange::Self, Inactive::Include);
            break;
        case Binding::Source::Parents:
            supplied = detail::FindAll(askingObject, *binding.m_type, detail::SearchRange::Parents, Inactive::Include);
            break;
        default: supplied.push_back(Ref<Object>(InstanceOf(binding)));
    }
    for (const RefBase& candidate : supplied) {
        // What does not fit the requested type, or is no longer alive, is left out without an
        // error; ResolveOne decides whether an empty result matters.
        if (RefBase typed = request.type.RefTo(candidate.GetObject()); typed.IsAlive()) {
            found.push_back(std::move(typed));
        }
    }
}

// The instance is noted before it is injected, which is what lets services need each other.
Object* Container::InstanceOf(Binding& binding) {
    // A binding to a given instance returns that even if it is empty, because there is nothing to
    // make it from.
    if (binding.m_instance.IsSet() || binding.m_source == Binding::Source::Instance) {
        return binding.m_instance;
    }
    // Two single services with fields for each other do not get here twice, since the first is
    // noted before it is injected. The flag catches the rest: a method that resolves B while B's
    // method resolves A, or transient services that need each other, would otherwise recurse
    // without end.
    if (std::exchange(binding.m_isBeingMade, true)) {
        throw InjectionError(binding.m_type->FullName() + " is needed in order to make itself");
    }
    try {
        Object* made = Make(binding);
        if (made && !binding.m_isTransient) {
            binding.m_instance = made;
        }
        // Resolve hands on the object of another binding, and injecting that again would queue a
        // second OnInjected. What a method returns is left as the method made it.
        if (made && binding.m_source != Binding::Source::Method && binding.m_source != Binding::Source::Resolve) {
            auto* component = dynamic_cast<Component*>(made);
            // A copied template can have other components with injected fields, so the whole new
            // tree is filled and not just the component that was asked for.
            InjectInto(component ? component->GetTransform()->Root()->GetSceneObject() : made);
        }
        binding.m_isBeingMade = false;
        return made;
    } catch (...) {
        // Otherwise the next request would be told that the service needs itself, although it
        // merely failed.
        binding.m_isBeingMade = false;
        throw;
    }
}

Object* Container::Make(Binding& binding) {
    const TypeInfo& type = *binding.m_type;
    switch (binding.m_source) {
        case Binding::Source::Method: return binding.m_make(*this);
        case Binding::Source::Resolve: return Resolve(*binding.m_resolves).GetObject();
        case Binding::Source::Asset:
            return MakeFromOriginal(binding, AssetLibrary::Load(type, binding.m_assetName).GetObject());
        case Binding::Source::Copy:
        case Binding::Source::Template: return MakeFromOriginal(binding, binding.m_origin);
        default: break;
    }
    if (!type.IsA(TypeOf<Component>())) {
        return m_state->owned.emplace_back(Adopt(type.CreateObject()));
    }
    // A new component gets an object of its own.
    SceneObject& holder = Lifecycle::NewObject(type.Name(), TypeOf<Transform>(), nullptr);
    Component& component = Lifecycle::Attach(holder, Lifecycle::NewComponent(type));
    Lifecycle::Place(holder, nullptr, *m_state->scene);
    // Relies on a Batch being open, as it is on each path to InstanceOf; the object is woken when
    // the outermost one closes.
    s_contexts->asleep.emplace_back(&holder);
    return &component;
}

Object* Container::MakeFromOriginal(const Binding& binding, Object* original) {
    if (const auto* asset = dynamic_cast<const DataAsset*>(original)) {
        // The service is a copy, so the original asset is not itself handed out.
        return m_state->owned.emplace_back(DataAsset::CopyAsset(*asset));
    }
    const auto* component = dynamic_cast<const Component*>(original);
    const SceneObject* tree = component ? component->GetSceneObject() : dynamic_cast<const SceneObject*>(original);
    if (!tree) {
        throw InjectionError("The asset or template to make " + binding.m_type->FullName() + " from is missing");
    }
    SceneObject& copy = Lifecycle::Clone(*tree);
    Lifecycle::Place(copy, nullptr, *m_state->scene);
    s_contexts->asleep.emplace_back(&copy);
    // The component may sit anywhere in the copy, also on an inactive object. If there is none the
    // result is null, which ResolveOne reports unless the request is optional.
    return detail::FindFirst(&copy, *binding.m_type, detail::SearchRange::Children, Inactive::Include).GetObject();
}

void Container::InjectInto(Object* target) {
    const Batch batch;
    // A level injects thousands of trees, each into a list that the one before left.
    Scratch<Ref<Object>> targets;
    // All targets are listed before the first is filled, because filling fields can make objects
    // and change the tree that is being walked.
    InjectionTargets(target, *targets);
    for (const Ref<Object>& object : *targets) {
        if (object) {
            InjectFields(*object, nullptr);
        }
    }
}

// A field that cannot be filled is logged as an error, so that one run reports all of them.
static void InjectSiblingsInto(void* field, const InjectionInfo& injection, Object& target,
                               const Component* component) {
    // FillInjections catches this and logs it, so the object's other fields are still filled.
    if (!component) {
        throw InjectionError(target.GetTypeInfo().FullName() + " is no component, so it has no siblings");
    }
    const SceneObject* object = component->GetSceneObject();
    if (injection.assignList) {
        // Found into a list that the field before left: many of a level's components ask for such lists.
        Scratch<RefBase> found;
        detail::FindAllInto(*found, object, *injection.wanted, detail::SearchRange::Self, Inactive::Include);
        injection.assignList(field, *found);
    } else {
        // One field takes the first, which needs no list of them all: every object of a level asks for several.
        *static_cast<RefBase*>(field) =
            detail::FindFirst(object, *injection.wanted, detail::SearchRange::Self, Inactive::Include);
    }
}

void Container::InjectFields(Object& target, Object* extra) {
    const TypeInfo& type = target.GetTypeInfo();
    // Most of a level's components ask for nothing; they are told by their description alone.
    if (const std::vector<const InjectionInfo*>& injections = type.Injections(); !injections.empty()) {
        FillInjections(target, injections, extra);
    }
    // Queued after the fields are filled, so services made for them come first: if A needs a new
    // B, B's OnInjected runs before A's. The caller must hold a Batch, or nothing would run the
    // queued hook.
    if (type.IsA(TypeOf<IInjected>())) {
        s_contexts->injected.push_back(RefAs<IInjected>(&target));
    }
}

void Container::FillInjections(Object& target, const std::vector<const InjectionInfo*>& injections, Object* extra) {
    const TypeInfo& type = target.GetTypeInfo();
    // The address of the complete object, from which Upcast finds the part that belongs to a given
    // base.
    void* const whole = dynamic_cast<void*>(&target);
    // Found by the description rather than by a cast, which costs more than most injections: every object of a level
    // has several components that ask for their siblings.
    const auto* component = static_cast<const Component*>(type.Upcast(whole, TypeOf<Component>()));
    for (const InjectionInfo* injection : injections) {
        // The offset counts from the class that declares the field, not from the whole object. If
        // that part starts at byte 16 and the offset is 8, the field is at byte 24.
        void* part = type.Upcast(whole, *injection->declarer);
        void* field = static_cast<char*>(part) + injection->offset;
        const Request request{*injection->wanted, &target};
        try {
            // Tested before assignList, because an InjectSiblings field sets both.
            if (injection->fromSiblings) {
                InjectSiblingsInto(field, *injection, target, component);
            } else if (injection->assignList) {
                injection->assignList(field, ResolveList(request));
            } else if (RefBase given = request.type.RefTo(extra); given.IsAlive()) {
                *static_cast<RefBase*>(field) = std::move(given);
            } else {
                *static_cast<RefBase*>(field) = ResolveOne(request, injection->isOptional);
            }
        } catch (const InjectionError& error) {
            Log::Error(error.what());
        } catch (const std::exception& error) {
            // Other exceptions do not say what was asked for, so the request is put in front.
            Log::Error("Cannot supply {0}: {1}", request.Describe(), error.what());
        }
    }
}

std::shared_ptr<Object> Container::CreateObject(const TypeInfo& type, Object* extra) {
    const std::shared_ptr<Object> object = type.CreateObject();
    // Closes before the caller gets the object, so OnInjected has run by then, unless an outer
    // resolution is still going on.
    const Batch batch;
    InjectFields(*object, extra);
    return object;
}

Ref<SceneObject> Container::Instantiate(const SceneObject* original, const Placement& placement) {
    // The leading colons are needed: without them the name would find the container's own
    // overloads.
    return ::Instantiate(original, placement, [this](SceneObject& copy) { InjectInto(&copy); });
}

Ref<SceneObject> Container::Instantiate(const SceneObject* original, Transform* parent) {
    return Instantiate(original, Placement{parent});
}

Ref<SceneObject> Container::Instantiate(const SceneObject* original, Vector3 position, float rotation,
                                        Transform* parent) {
    return Instantiate(original, Placement{parent, position, rotation});
}

Ref<Component> Container::AddComponent(SceneObject* target, const TypeInfo& type) {
    // Only the new component is injected; the others on the object keep what they have.
    return Ref(target)->AddComponent(type, [this](Component& component) { InjectInto(&component); });
}

void Container::FinishInstall() {
    State& state = *m_state;
    const Batch batch;
    // Handed to this batch, so the copies wake only after everything below has been injected and
    // made.
    std::ranges::copy(std::exchange(state.queuedCopies, {}), std::back_inserter(s_contexts->asleep));
    std::unordered_set<const Object*> injected;
    for (const Ref<Object>& target : std::exchange(state.queued, {})) {
        for (const Ref<Object>& object : InjectionTargets(target)) {
            // An object can be reached twice, as when an installer puts a queued copy below a root
            // that is queued too. The set keeps it from being filled, and from getting OnInjected,
            // a second time.
            if (object && injected.insert(object).second) {
                InjectFields(*object, nullptr);
            }
        }
    }

    const auto supplyAll = [this](const TypeInfo& type) {
        std::vector<RefBase> found;
        // Only this level's bindings. Services of the parent are in the parent's lists, and would
        // be started and ticked twice if they were taken here too.
        for (Binding* binding : Matching({type})) {
            Guarded(binding->m_type->FullName(), [&] { Supply(*binding, {type}, found); });
        }
        return found;
    };
    // Counted by index, because making a service may bind more, which invalidates a deque's
    // iterators. Bindings added that way are reached as well.
    for (std::size_t index = 0; index < state.bindings.size(); ++index) {
        if (Binding& binding = state.bindings[index]; binding.m_isEager) {
            std::vector<RefBase> found;
            Guarded(binding.m_type->FullName(), [&] { Supply(binding, {*binding.m_type}, found); });
        }
    }
    // These lists are filled nowhere else, so a service bound afterwards gets none of the three
    // hooks.
    state.startables = detail::Typed<IStartable>(supplyAll(TypeOf<IStartable>()));
    state.tickables = detail::Typed<ITickable>(supplyAll(TypeOf<ITickable>()));
    state.disposables = detail::Typed<IDisposable>(supplyAll(TypeOf<IDisposable>()));
}

void Container::Start() {
    // Set before the hooks run, so one that calls Start again does not repeat them.
    if (!std::exchange(m_state->isStarted, true)) {
        CallEach(m_state->startables, &IStartable::OnContextStart);
    }
}

void Container::Tick() {
    if (m_state->isStarted) {
        CallEach(m_state->tickables, &ITickable::Tick);
    }
}

void Container::TickAll() {
    // By index, since a tick may open a container, and Open both erases from this list and adds to
    // it.
    for (std::size_t index = 0; index < s_contexts->open.size(); ++index) {
        if (Container* container = s_contexts->open[index]) {
            container->Tick();
        }
    }
}

void Container::Dismantle() {
    // Dispose hooks can lead back here; the second call must not dispose or destroy anything
    // again.
    if (std::exchange(m_state->isClosing, true)) {
        return;
    }
    if (!Engine::IsKilled()) {
        // All are disposed before the first is destroyed, so a Dispose can still use the other
        // services. When the engine is killed the hooks are left out, but owned services are still
        // destroyed.
        CallEach(m_state->disposables, &IDisposable::Dispose);
    }
    for (const Ref<Object>& service : std::exchange(m_state->owned, {})) {
        DestroyNow(service);
    }
    EndLifetime();
}
