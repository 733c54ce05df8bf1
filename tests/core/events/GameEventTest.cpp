#include "core/events/assets/GameEventBehaviour.h"
#include "core/events/assets/GameEventPayloads.h"
#include "core/events/assets/Variables.h"
#include "core/util/logging/Debug.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/AssetLibrary.h"
#include "support/AsyncTest.h"

class AmountHearer : public Behaviour {
    DESCRIBED(AmountHearer, Behaviour)

public:
    void OnAmount(Ref<GenericAmount> payload) { heard.push_back(payload ? payload->amount : -1); }

    std::vector<int> heard;
};

DESCRIBE(AmountHearer) {
    METHODS(OnAmount);
}

class GameEventTest : public AsyncTest {
protected:
    GameEventTest() {
        AssetLibrary::AddFile("PingEvent.data.json", R"({"$type": "GameEvent"})");
        m_event = AssetLibrary::Load<GameEvent>("PingEvent");
    }

    void Listen(GameEventListener& listener, Ref<GameEvent> event, std::function<void()> response) {
        listener.SetListenEvent(event);
        listener.Response().Add(Owner::Run(), std::move(response));
        listener.StartListening(event);
    }

    Ref<GameEvent> m_event;
    std::string m_log;
};

TEST_F(GameEventTest, AuthoredWiringHearsPayloadsWhileItIsEnabled) {
    AssetLibrary::AddFile("Hearer.template.json", R"({
        "AmountHearer": {}, "GameEventBehaviour": {"gameEventListener": {"listenEvent": "PingEvent", "response": "OnAmount"}}
    })");
    const Ref<AmountHearer> hearer = Instantiate(AssetLibrary::Load<AmountHearer>("Hearer"));
    Debug::ErrorLogged().Add(hearer, [this](std::string_view text) { m_log = text; });
    m_event->Raise(nullptr, GenericAmount::Create(5));
    m_event->Raise(nullptr);
    m_event->Raise(nullptr, CallbackData::Create());
    hearer->GetSceneObject()->SetActive(false);
    m_event->Raise(nullptr, GenericAmount::Create(6));
    EXPECT_EQ(hearer->heard, std::vector({5, -1}));
    EXPECT_EQ(m_log, "AmountHearer doesn't have method that takes CallbackData as a parameter.");
}

TEST_F(GameEventTest, ACopyReachesTheOriginalsListenersFirstWhoMayLeaveMeanwhile) {
    const Ref<GameEvent> copy = DataAsset::Copy(m_event);
    GameEventListener first, second, own;
    Listen(first, m_event, [&] { m_log += "first "; });
    Listen(second, m_event, [&] {
        m_log += "second ";
        first.StopListening();
        second.StopListening();
    });
    Listen(own, copy, [&] { m_log += "own "; });
    m_event->OnEvent.Add(m_event, [&] { m_log += "never "; });
    copy->OnEvent.Add(copy, [&] { m_log += "code "; });
    copy->Raise(nullptr);
    EXPECT_EQ(m_log, "second first own code ");
    EXPECT_EQ(m_event->ListenerCount(), 0);
}

TEST_F(GameEventTest, RemovalsWaitForTheOutermostRaiseAndSurviveAnException) {
    GameEventListener thrower, nester;
    auto freed = std::make_unique<GameEventListener>();
    int depth = 0;
    Listen(thrower, m_event, [&] {
        if (depth == 0) throw std::runtime_error("broken");
    });
    Listen(*freed, m_event, [] { FAIL(); });
    Listen(nester, m_event, [&] {
        if (depth > 0) return;
        freed.reset();
        nester.StopListening();
        ++depth;
        m_event->Raise(nullptr);
        --depth;
        EXPECT_EQ(m_event->ListenerCount(), 3);
    });
    EXPECT_THROW(m_event->Raise(nullptr), std::runtime_error);
    EXPECT_EQ(m_event->ListenerCount(), 1);
}

TEST_F(GameEventTest, AVariableStartsAtItsDefault) {
    AssetLibrary::AddFile("Speed.data.json", R"({"$type": "FloatVariable", "DefaultValue": 2.5})");
    const auto speed = AssetLibrary::Load<FloatVariable>("Speed");
    EXPECT_EQ(speed->CurrentValue(), 2.5f);
    speed->SetCurrentValue(1);
    EXPECT_EQ(DataAsset::Copy(speed)->CurrentValue(), 2.5f);
}
