/*
 * Plays levels by itself: game events set the bot's state and the earliest time of its next shot,
 * and Tick launches once both allow it. A shot goes from LaunchBird through the level bot, which
 * answers at once or frames later, to the sling, and the next BirdSet event opens the next turn.
 * Apart from the state, m_boosterDone holds shots back while a booster runs. Initialize must come
 * first, as it makes the bot and subscribes to the events that drive all this.
 */
#include "tools/bots/LevelBotIngameController.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/LevelEvents.h"
#include "core/util/runtime/TimeManager.h"
#include "level/birds/Bird.h"
#include "level/birds/sling/Sling.h"
#include "level/flow/GameState.h"
#include "level/flow/LevelStatus.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/hud/boosters/BoostersManager.h"
#include "level/hud/brewer/BrewerManager.h"
#include "tools/bots/LevelBot.h"
#include "tools/bots/LevelBotDataManager.h"
#include "tools/bots/LevelBotManager.h"
#include "tools/bots/LevelBotPopups.h"
#include "tools/bots/LevelBotReporter.h"

#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

DESCRIBE(LevelBotIngameController) {
    INJECTS(m_sling, m_dataManager, m_factory, m_reporter, m_levelBotManager, m_boostersManager, m_brewerManager);
    STATE(m_currentState, m_nextLaunchTime, m_shots);
}

bool LevelBotIngameController::IsActive() const {
    return m_levelBotManager->IsActive();
}

double LevelBotIngameController::NextWait() {
    return m_random.Range(2.5f, 3.5f);
}

void LevelBotIngameController::Initialize() {
    m_levelBot = m_factory->Create();
    // Covers a resume; when the bot is switched off SetStartValues does nothing, and Tick tests
    // IsActive itself.
    m_levelBotManager->ActiveStatusChanged().Subscribe(this, [this] { SetStartValues(); }).AddTo(m_disposables);
    SetState(BotState::Standby);
    const auto on = [this](SimpleEvent event, auto reaction) {
        EventManager::AsObservable(event).Subscribe(this, reaction).AddTo(m_disposables);
    };
    on(SimpleEvent::BirdSet, [this] { OnBirdSet(); });
    on(SimpleEvent::LevelCompleted, [this] {
        SetState(BotState::Standby);
        m_reporter->LogLevelEnd();
        GoOnWithTheList();
    });
    on(SimpleEvent::LevelFailed, [this] {
        if (!IsActive()) return;
        SetState(BotState::Standby);
        GoOnWithTheList();
    });
    on(SimpleEvent::CheckPointCleared, [this] {
        SetState(BotState::Standby);
        m_shots = 0;
    });
    on(SimpleEvent::LevelBotExtraMovesAdded, [this] {
        if (const Ref<LevelBotPopup> popup = m_levelBotManager->Popup()) popup->ExtraMovesAdded();
        m_reporter->LogExtraMoves(m_dataManager->ExtraMoves());
    });
    // This is what lets shots go on after a booster, and also after a brewer's bonus that
    // Initialize found running.
    on(SimpleEvent::BoosterEnded, [this] {
        m_boosterDone = true;
        m_nextLaunchTime = Time::Now() + NextWait();
        SetState(BotState::Playing);
    });
    EventManager::AsObservable<Event_OnCheckpointStarted>()
        .Subscribe(this,
                   [this](const Event_OnCheckpointStarted& started) {
                       if (!IsActive()) return;
                       SetStartValues();
                       // The index starts at zero, while the report counts from one.
                       if (const Ref<Checkpoint> checkpoint = started.Checkpoint())
                           m_reporter->LogCheckPointChange(checkpoint->Index() + 1);
                   })
        .AddTo(m_disposables);
    EventManager::AsObservable<Event_GameStateChanged>()
        .Subscribe(this,
                   [this](const Event_GameStateChanged& changed) {
                       // An event without a level status is reported with a default one.
                       const LevelStatus status = changed.levelStatus ? *changed.levelStatus : LevelStatus{};
                       if (changed.newState == GameState::LevelStarted) {
                           m_reporter->LogLevelStart(status);
                           SetStartValues();
                       } else if (changed.newState == GameState::PlayerTurn) {
                           m_reporter->LogTurn(status);
                       }
                   })
        .AddTo(m_disposables);
    Lumo::TimeManager::SetTimeScale(Lumo::TimeManager::TimeScaleType::Gameplay, m_dataManager->TimeScale());
    // A brewer's bonus at the start holds the first shot until it has ended.
    m_boosterDone = !m_brewerManager->Active();
}

// A won or lost level of the list is followed by the next, a little later; after the last the bot stops there.
void LevelBotIngameController::GoOnWithTheList() {
    if (!m_levelBotManager->UseLevelListToPlay()) return;
    After(this, Seconds(3), [this] { m_levelBotManager->LoadNextLevelFromList(); });
}

void LevelBotIngameController::SetState(BotState state) {
    // An unchanged state is not sent to the popup again.
    if (state == m_currentState) return;
    m_currentState = state;
    if (const Ref<LevelBotPopup> popup = m_levelBotManager->Popup()) popup->SetStateText(state);
}

void LevelBotIngameController::SetStartValues() {
    if (!IsActive()) return;
    SetState(BotState::Playing);
    m_nextLaunchTime = Time::Now() + DELAY_BEFORE_LAUNCH_ON_LEVEL_START;
    m_firstBird = true;
}

// The first bird of a level, a checkpoint or a resume keeps the longer wait.
void LevelBotIngameController::OnBirdSet() {
    if (!IsActive() || m_firstBird) return;
    SetState(BotState::Playing);
    m_nextLaunchTime = Time::Now() + NextWait();
}

void LevelBotIngameController::Tick() {
    if (IsActive() && m_sling->CurrentBird() && m_currentState == BotState::Playing && m_boosterDone &&
        Time::Now() >= m_nextLaunchTime)
        LaunchBird();
}

void LevelBotIngameController::LaunchBird() {
    // Leaves Playing first, or Tick would start another search on the next frame while the sniper
    // is still looking.
    SetState(BotState::Standby);
    const Ref<Bird> bird = m_sling->CurrentBird();
    if (!bird) return;
    // Boosters are drawn for when one shot has been counted. A used booster raises the count to 2,
    // so the bird is then launched without another draw; a cleared checkpoint sets the count back
    // to 0.
    if (m_shots == 1 && TryUseBooster()) {
        SetState(BotState::Booster);
        return;
    }
    m_firstBird = false;
    if (!m_levelBot) return;
    // The sniper answers after several frames, when this controller may be gone, so self is tested
    // before any member is touched.
    m_levelBot->GetFlightPath(bird, [this, self = Ref<Object>(this)](std::optional<FlightPath> path) {
        if (!self) return;
        // Without a flight the shot is not counted, and another try follows after 2.5 to 3.5
        // seconds.
        if (!path) {
            m_reporter->ReportIssue("Bot cannot find flight path");
            m_nextLaunchTime = Time::Now() + NextWait();
            SetState(BotState::Playing);
            return;
        }
        m_sling->HideRubberBandAndAimHelper();
        m_sling->ReleaseBird(*path, 0);
        ++m_shots;
    });
}

// The least likely booster first: with one draw, each one's chance is its own less the one before.
bool LevelBotIngameController::TryUseBooster() {
    const std::vector<LevelBotBoosterConfigItem> boosters = m_dataManager->BoostersInUse();
    if (boosters.empty()) return false;
    // One draw serves the whole list. With boosters at 20 and 50 percent, 0.15 takes the first,
    // 0.4 the second and 0.8 none, so the second has a chance of 30 percent.
    const float draw = m_random.Value();
    for (const LevelBotBoosterConfigItem& booster : boosters) {
        if (draw > static_cast<float>(booster.Probability) / 100) continue;
        m_boostersManager->ActivateBooster(booster.BoosterType, true);
        // The state alone would not hold the next shot, since OnBirdSet can set Playing while the
        // booster runs.
        m_boosterDone = false;
        m_reporter->LogBooster(booster.BoosterType);
        ++m_shots;
        return true;
    }
    m_boosterDone = true;
    return false;
}
