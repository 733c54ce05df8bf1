/*
 * Decides when a cheer is played and when a broken block gets a combo callout. Game state changes
 * drive the cheers, from the number of bird attacks in the checkpoint and the moves left.
 * Destroyed blocks pass a filter and a combo counter, and each counted one brings up a pooled
 * callout; every `m_comboCount`th also sends an event with points. The subscriptions are made in
 * OnStart, and only if the game's parameters enable the system.
 */
#include "level/presentation/cheers/CheerManager.h"
#include "engine/base/Format.h"

#include "config/cheats/ICheatManager.h"
#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/util/pools/SceneObjectPool.h"
#include "core/util/streams/ObservableExt.h"
#include "engine/reflect/Describe.h"
#include "level/birds/anger/GrumbleMeterManager.h"
#include "level/flow/GameManager.h"
#include "level/hud/LevelUI.h"
#include "level/hud/start/LevelStartPopup.h"
#include "level/model/CoreGameParameters.h"
#include "level/model/Feature.h"
#include "level/model/LevelObject.h"
#include "level/model/database/GameDatabase.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/presentation/cheers/BlockDestructionCalloutEffect.h"
#include "ui/inlevel/PopupManager.h"

DESCRIBE(CheerManager) {
    FIELDS(m_pointsPerCombo, m_comboTimer, m_comboCount);
    STATE(m_birdsPerCheckpoint);
    INJECTS(m_gameManager, m_ui, m_gameDatabase, m_feature, m_gameParameters, m_cheatManager, m_grumbleMeterManager);
}

void CheerManager::OnStart() {
    if (!m_gameParameters->Data().EnableCheerSystem) return;
    EventManager::AsObservable<Event_OnCheckpointStarted>().Subscribe(this, [this] { m_birdsPerCheckpoint = 0; });
    EventManager::Connect(this, &CheerManager::OnGameStateChanged);
    EventManager::Connect(SimpleEvent::ExtraMoveCollected, this, &CheerManager::SecondChance);

    using Destroyed = Event_OnLevelObjectDestroyed;
    // Filtering comes before counting, so objects that do not qualify never reach the combo
    // counter.
    const auto counted = EventManager::AsObservable<Destroyed>().Filter(
        [this](const Destroyed& event) { return CountsForCombo(event); });
    ObservableExt::WithComboCounter(counted, m_comboTimer).Subscribe(this, [this](const Destroyed& event, int count) {
        OnCombo(*event.LevelObject, count);
    });
}

void CheerManager::OnGameStateChanged(const Event_GameStateChanged& change) {
    const GameState state = change.newState;
    // Coming back from a pause enters a state again, so without this check one attack would count
    // twice.
    const bool isResuming = change.oldState == GameState::Paused;
    const bool isCleared = state == GameState::Win || state == GameState::RollToNextCheckpoint;

    if (state == GameState::BirdAttack && !isResuming) ++m_birdsPerCheckpoint;
    // Exactly one attack since the checkpoint started; a second one rules this out.
    if (isCleared && !isResuming && m_birdsPerCheckpoint == 1) OnFlawlessCheckpoint();
    if (state == GameState::Win && m_gameManager->MovesLeft() < 1) OnFinishedWithLastShot();
    if (state == GameState::PlayerTurn && m_feature->IsEnabled(Feature::CheerSystem)) OnPlayerTurn();
}

void CheerManager::OnPlayerTurn() {
    // The level's banner hangs where the cheers go.
    const Ref<LevelStartPopup> banner = PopupManager::GetPopup<LevelStartPopup>();
    if (banner && banner->GetSceneObject()->IsActive()) {
        // The moves are read when the banner closes, not now, and First limits this to one
        // closing.
        m_bannerGone = banner->CloseObservable().First().Subscribe(this, [this] { CheerOn(); });
    } else {
        CheerOn();
    }
}

void CheerManager::CheerOn() {
    const int moves = m_gameManager->MovesLeft();
    OnXMovesLeft(moves);
    // On the last checkpoint, two moves left bring this cheer alone, while one move brings it
    // after OneBirdLeft.
    if (moves < 3 && !m_gameManager->NextCheckpoint()) OnAlmostThere();
}

void CheerManager::OnXMovesLeft(int moves) {
    if (moves == 3) Play(Cheer::ThreeBirdsLeft);
    if (moves == 1) Play(Cheer::OneBirdLeft);
}

void CheerManager::OnAlmostThere() {
    // The flag is set as it is read, so later turns do not repeat the cheer.
    if (!std::exchange(m_saidAlmostThere, true)) Play(Cheer::AlmostThere);
}

void CheerManager::SecondChance() {
    // Plays only if the count stands at exactly one when the extra move is reported.
    if (m_gameManager->MovesLeft() == 1) Play(Cheer::SecondChance);
}

void CheerManager::Play(Cheer cheer) {
    if (m_feature->IsEnabled(Feature::CheerSystem)) m_ui->UICheerController()->PlayEffect(cheer);
}

bool CheerManager::CountsForCombo(const Event_OnLevelObjectDestroyed& destroyed) const {
    // The object is tested for null before its component is looked up.
    return m_feature->IsEnabled(Feature::GrumbleMeter) && !m_cheatManager->HideUI() &&
           !m_grumbleMeterManager->IsGrumbleMeterCharged() && !m_grumbleMeterManager->GrumbleMeterChargeDisabled() &&
           destroyed.LevelObject && destroyed.LevelObject->HasLevelComponent<BlockComponent>();
}

void CheerManager::OnCombo(const LevelObject& block, int count) {
    const Ref<SceneObject> object = SceneObjectPool::New(m_gameDatabase->Assets().ComboCallout->GetSceneObject());
    // Detached first, so that the position is not relative to a parent.
    object->GetTransform()->SetParent(nullptr);
    object->GetTransform()->SetPosition({block.Position(), 0});
    const Ref<BlockDestructionCalloutEffect> callout = object->GetComponent<BlockDestructionCalloutEffect>();
    // With an `m_comboCount` of 3, blocks 1 and 2 show their number, and block 3 is step 1 and
    // sends its badge to the meter. The setting must not be zero, as it divides here.
    if (count % m_comboCount != 0) return callout->DisplayFadeEffect(ToText(count));

    const int step = count / m_comboCount;
    callout->DisplayFlyEffect(step, m_ui->AngerMeterFillIndicator()->GetTransform());
    // Steps past the end of the list earn its last entry: with four entries, step 5 uses index 3.
    // The list must not be empty. The event is also sent for steps too high to have a badge.
    EventManager::Send(
        Event_DestructionCombo(m_pointsPerCombo.at(std::min<size_t>(step, m_pointsPerCombo.size() - 1))));
}
