/*
 * Checks how the container builds services, fills their injected members and ties their lives to a
 * scene. The types need each other in a circle and share one interface, which lets the same few
 * classes show cycles, ambiguity and lists of bindings. Their callbacks append words to one trace
 * string, and the tests compare it to prove the order of events. Assets, templates and scenes are
 * given as JSON text in memory.
 */
#include "engine/inject/SceneContext.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/DataAsset.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Shared by all the types below and cleared by the fixture, since words left from an earlier test
// would spoil the comparison.
std::string s_trace;

struct IFowl {
    virtual ~IFowl() = default;
};

// Declared early because the hen and the egg each hold an injected reference to the other.
struct Egg;

struct Hen : Object, IFowl, IStartable, ITickable, IDisposable {
    DESCRIBED(Hen, Object)
    void OnContextStart() override { s_trace += "start "; }
    void Tick() override { s_trace += "tick "; }
    void Dispose() override { s_trace += "dispose "; }

    Inject<Egg> egg;
};

struct Egg : DataAsset, IFowl {
    DESCRIBED(Egg, DataAsset)
    int size = 0;
    // Together with the hen's own member this closes a circle, so one of the two must exist before
    // its members are filled.
    Inject<Hen> hen;
    InjectAll<IFowl> flock;
};

struct Coop : Behaviour, IFowl {
    DESCRIBED(Coop, Behaviour)
    void OnAwake() override { s_trace += hen->egg->hen ? "awake " : "half-made "; }
    // Tells whether the service still lives when the component is destroyed; "orphaned" would mean
    // that the container let go of it first.
    void OnDestroy() override { s_trace += hen ? "destroy " : "orphaned "; }

    Inject<Hen> hen;
};

struct Perch : Behaviour, IFowl {
    DESCRIBED(Perch, Behaviour)
    Inject<Coop> coop;
    InjectAll<IFowl> neighbours;
    // Unlike the plain injection above, this may stay empty without an error being reported.
    InjectOptional<Hen> hen;
};

struct FarmInstaller : Installer {
    DESCRIBED(FarmInstaller, Installer)
    void InstallBindings(Container& container) override {
        s_trace += "bind ";
        container.Bind<Hen>();
        container.Bind<Egg>().FromAsset();
    }
};

DESCRIBE(Hen) {
    INJECTS(egg);
}

DESCRIBE(Egg) {
    FIELDS(size);
    INJECTS(hen, flock);
}

DESCRIBE(Coop) {
    INJECTS(hen);
}

DESCRIBE(Perch) {
    INJECTS(coop, neighbours, hen);
}

DESCRIBE(FarmInstaller) {}

class ContainerTest : public EngineTest {
protected:
    ContainerTest() {
        s_trace.clear();
        AssetLibrary::AddFile("Egg.data.json", R"({"size": 3})");
        AssetLibrary::AddFile("Coop.template.json", R"({"Coop": {}})");
        // An empty template stands for the global context, so that it brings in no bindings of its
        // own.
        AssetLibrary::AddFile("GlobalContext.template.json", "{}");
    }

    Container& m_global = Container::Global();
};

TEST_F(ContainerTest, ServicesThatNeedEachOtherResolve) {
    m_global.Bind<Coop>().FromAsset();
    m_global.Bind<Hen>();
    m_global.Bind<Egg>().FromAsset();

    const Ref<Egg> egg = m_global.Resolve<Egg>();
    EXPECT_TRUE(egg->hen->egg == egg);
    EXPECT_EQ(egg->size, 3);
    // The binding holds its own copy of the asset, so what is injected into it does not reach the
    // one in the library.
    EXPECT_FALSE(egg == AssetLibrary::Load<Egg>("Egg"));
    ASSERT_EQ(egg->flock.size(), 3u);
    // The list follows the order of binding: coop, hen, egg.
    EXPECT_TRUE(egg->flock[1] == egg->hen && egg->flock[2] == egg);
    // The coop woke just once, and "awake" rather than "half-made" shows that the whole chain from
    // hen to egg and back was filled before that.
    EXPECT_EQ(s_trace, "awake ");
}

TEST_F(ContainerTest, AMissingOrAmbiguousBindingNamesTheTypeAndWhoAsked) {
    Spawn(R"({"name": "Barn", "/Beam": {"Perch": {}}})");
    // Only the coop is reported: nothing is bound as a fowl or a hen either, but an empty list and
    // an optional member are allowed.
    EXPECT_THAT(TakeErrors(), ElementsAre("Nothing is bound as Coop, which Perch on Barn/Beam asks for"));

    m_global.Bind<Hen>();
    m_global.Bind<Egg>();
    // Binding a class also binds it as its interface, so asking for a single fowl finds two and
    // cannot choose.
    EXPECT_THAT([&] { m_global.Resolve<IFowl>(); },
                testing::ThrowsMessage<InjectionError>("Both Hen and Egg are bound as IFowl"));
}

TEST_F(ContainerTest, ASceneBindsInjectsWakesAndOnlyThenStartsItsServices) {
    AssetLibrary::AddFile("Farm.scene.json",
                          R"({"/Coop": "Coop", "/Context": {"SceneContext": {}, "FarmInstaller": {}}})");
    AssetLibrary::AddFile("Empty.scene.json", "{}");
    Scenes::LoadNow("Farm");
    const Ref<Hen> hen = Container::Current().Resolve<Hen>();
    // This load waits for a frame, so the old scene still starts and ticks its services once
    // before it goes.
    Scenes::Load("Empty");
    RunFrames(2);

    // Bindings come before injection, injection before waking, and services start only after the
    // components are awake. At the end components go first, while their services still exist, and
    // the services are disposed of last.
    EXPECT_EQ(s_trace, "bind awake start tick destroy dispose ");
    EXPECT_FALSE(hen);
    EXPECT_FALSE(Container::Current().HasBinding<Hen>());
}

TEST_F(ContainerTest, ComponentsComeFromSiblingsAndParents) {
    m_global.Bind<Hen>().SelfOnly();
    m_global.Bind<Egg>().SelfOnly();
    // The condition limits this binding to perches, and the component is looked for upwards from
    // whoever asks.
    m_global.Bind<Coop>().FromParents().OnlyInto<Perch>();
    m_global.BindSiblings<Perch, IFowl>();

    // The objects are inactive, so the search below has to include inactive ones to find the
    // perches.
    const Ref<SceneObject> coop = Spawn(R"({"active": false, "Coop": {}, "/Beam": {"Perch": {}, "Perch#2": {}}})");
    const auto perches = coop->GetComponentsInChildren<Perch>(Inactive::Include);
    EXPECT_TRUE(perches.at(0)->coop == coop->GetComponent<Coop>());
    // Both perches sit on one object and share the interface, so each list holds two, the asking
    // perch included.
    EXPECT_EQ(perches.at(0)->neighbours.size(), 2u);
    // An object without a parent has no coop above it, so the member stays empty.
    EXPECT_FALSE(m_global.AddComponent<Perch>(SceneObject::Create("Alone"))->coop);
}

TEST_F(ContainerTest, AChildHidesItsParentAndAConditionWinsForItsRequester) {
    m_global.Bind<Hen>();
    m_global.Bind<Egg>();
    const Ref<Egg> special = DataAsset::Create<Egg>();
    const Ref<Container> child = Container::Open(&m_global, Scenes::Active());
    child->Bind<Hen>().Transient().SelfOnly();
    child->Bind<Egg>().FromInstance(special).OnlyInto<Hen>();

    // A transient binding makes a new hen for each request, so two requests give two objects.
    EXPECT_FALSE(child->Resolve<Hen>() == child->Resolve<Hen>());
    EXPECT_TRUE(child->Resolve<Hen>()->egg == special);
    // The special egg is meant for hens only. A direct request does not meet that condition, so it
    // goes on to the parent and gets the egg bound there.
    EXPECT_TRUE(child->Resolve<Egg>() == m_global.Resolve<Hen>()->egg);
    // An object handed over for this one creation goes before the container's own binding.
    EXPECT_TRUE(m_global.CreateByType<Hen>(TypeOf<Hen>(), special)->egg == special);
}

} // namespace
