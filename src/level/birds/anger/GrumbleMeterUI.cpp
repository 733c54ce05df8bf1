/*
 * Draws the anger meter from the values that GrumbleMeterManager holds and passes the player's
 * click back to it. A changed value starts AnimateFill, and when that tween ends CheckFullCharge
 * sets the exact fill and brings the orbs, button and pointer into line. DestructionMeterClicked,
 * from a tap or an extra charge, starts ApplyAngerToBird, which flies a spark to the bird. Fill
 * and spark can outlast the meter, so they hold their own references instead of relying on it.
 */
#include "level/birds/anger/GrumbleMeterUI.h"

#include "config/cheats/ICheatManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/LevelEvents.h"
#include "core/util/scene/LevelFactories.h"
#include "engine/async/Ease.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "level/birds/Bird.h"
#include "level/birds/anger/AngerMeterVisualsController.h"
#include "level/birds/anger/GrumbleMeterManager.h"
#include "level/birds/input/IInputTypeImplementation.h"
#include "level/birds/sling/Sling.h"
#include "level/flow/GameState.h"
#include "level/hud/LevelUI.h"
#include "level/model/CoreLevel.h"
#include "level/model/database/GameDatabase.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(GrumbleMeterUI) {
    FIELDS(fillerImage, angerMeterButton, m_extraCharges);
    INJECTS(m_gameManager, m_ui, m_gameDatabase, m_sling, m_inputImplementation, m_cheatManager,
            m_angerMeterVisualsController, m_sceneObjectFactory, m_grumbleMeterManager);
    METHODS(OnClickButton);
}

namespace {

constexpr float FillTime = 0.6f;
constexpr float DimTime = 1.3f;
constexpr float SparkFlightTime = 0.5f;
constexpr float SparkLingerTime = 1;
constexpr float SparkStartScale = 70;
constexpr float SparkEndScale = 50;

// One flag for all meters: AnimateFill sets it, and the end of a fill, a hidden meter or a
// finished spark clears it, whichever comes first.
PerRun<bool> s_animationRunning;

} // namespace

bool GrumbleMeterUI::IsAnimationRunning() {
    return *s_animationRunning;
}

void GrumbleMeterUI::OnAwake() {
    EventManager::Connect(this, &GrumbleMeterUI::OnBeforeLevelLoaded);
    EventManager::Connect(this, &GrumbleMeterUI::OnGameStateChanged);
    EventManager::Connect(SimpleEvent::DestructionMeterValueUpdated, this,
                          &GrumbleMeterUI::OnDestructionMeterValueUpdated);
    EventManager::Connect(SimpleEvent::DestructionMeterClicked, this, &GrumbleMeterUI::OnDestructionMeterReadyToApply);
    *s_animationRunning = false;
    fillerImage->SetFillAmount(0);
    angerMeterButton->SetActive(false);
    ShowExtraCharges(0);
}

void GrumbleMeterUI::OnEnable() {
    m_wasFull = false;
    // A fill that was under way goes on to its end; the meter shown anew no longer waits on it.
    m_fill = {};
    // With false, a meter that is full when shown is marked as such without the dim or the sound,
    // and later checks leave them out too until it has been below full.
    CheckFullCharge(false);
}

void GrumbleMeterUI::OnDisable() {
    *s_animationRunning = false;
    // The dim and the text are taken down here at once, without waiting for AngerMeterDim to reach
    // its own HideDim.
    if (!m_angerMeterVisualsController) return;
    m_angerMeterVisualsController->HideDim(false);
    m_angerMeterVisualsController->HideMeterText(false);
}

void GrumbleMeterUI::OnBeforeLevelLoaded(const Event_OnBeforeLevelLoaded& loading) {
    // Works the number out from the level type instead of reading ExtraCharges, which the manager
    // sets in its own handler of this event. The order of the two handlers therefore does not
    // matter.
    m_deferUpdate = m_grumbleMeterManager->GetExtraChargesAmount(loading.CoreLevel()->LevelType()) > 0;
}

void GrumbleMeterUI::OnGameStateChanged(const Event_GameStateChanged& change) {
    using enum GameState;
    const GameState state = change.newState;
    // GameOver leaves the meter shown or hidden as it was.
    if (m_cheatManager->HideUI() || state == GameOver) return;
    // The call to a mightier bird belongs to the play: once the level is won it would only stand over the results.
    m_levelWon = state == Win;
    if (m_levelWon && m_angerMeterVisualsController->IsPointerVisible()) {
        m_angerMeterVisualsController->HideMeterChargedState();
    }
    // Switching the meter on brings OnEnable and its check of the charge, which reads m_levelWon,
    // so that has to be set before this.
    GetSceneObject()->SetActive(state == CheckpointStarted || state == PlayerTurn || state == BirdAttack ||
                                state == Win);
}

void GrumbleMeterUI::OnClickButton() {
    if (!m_inputImplementation->IsTouchActive()) m_grumbleMeterManager->ActivateGrumbleMeter();
}

void GrumbleMeterUI::OnDestructionMeterValueUpdated() {
    if (m_cheatManager->HideUI()) return;
    // An extra charge shows as a full meter whatever the points are: 1 charge and 0.3 of the
    // points still fill to 1.
    AnimateFill(m_grumbleMeterManager->ExtraCharges() > 0 ? 1
                                                          : m_grumbleMeterManager->TotalGrumbleMeterPointsNormalized());
}

void GrumbleMeterUI::UpdateExtraCharges(int extraCharge) {
    m_deferUpdate = false;
    // Orbs that arrive while a fill is running do not restart it.
    if (extraCharge > 0 && !m_fill.IsRunning()) AnimateFill(1);
    ShowExtraCharges(extraCharge);
}

// The fill and the spark run on the level's object, so that they go on while the meter is hidden.
void GrumbleMeterUI::AnimateFill(float target) {
    m_fill.Cancel();
    *s_animationRunning = true;
    // Starts from what is on screen, so a fill that replaces another does not jump. From 0.2 to
    // 0.6, a progress of 0.5 shows 0.4.
    const float start = fillerImage->FillAmount();
    m_fill = Tween::Value(m_gameManager, 0, 1, FillTime, [filler = fillerImage, start, target](float progress) {
        if (filler) filler->SetFillAmount(Math::Lerp(start, target, progress));
    });
    m_fill.Ease(Ease::Back::In).OnComplete([self = Ref(this)] {
        if (self) self->CheckFullCharge(true);
    });
}

void GrumbleMeterUI::CheckFullCharge(bool dim) {
    *s_animationRunning = false;
    // While the orbs are awaited, the fill and the button stay as they are; the running flag is
    // cleared before this so that it cannot stay set.
    if (m_deferUpdate) return;
    const int charges = m_grumbleMeterManager->ExtraCharges();
    // The points may have changed since the tween took its target, so the manager's present value
    // has the last word.
    fillerImage->SetFillAmount(charges > 0 ? 1 : m_grumbleMeterManager->TotalGrumbleMeterPointsNormalized());
    ShowExtraCharges(charges);

    if (charges > 0) {
        if (!std::exchange(m_wasFull, true)) m_angerMeterVisualsController->ShowFillerParticles();
    } else if (m_grumbleMeterManager->IsGrumbleMeterCharged()) {
        ShowFullCharge(dim);
    } else {
        m_wasFull = false;
        angerMeterButton->SetActive(false);
        if (m_angerMeterVisualsController->IsPointerVisible()) m_angerMeterVisualsController->HideMeterChargedState();
    }
}

void GrumbleMeterUI::ShowFullCharge(bool dim) {
    // The last shot's sparks may reach the meter after the win.
    if (m_levelWon) return;
    // The exchange stands first so that m_wasFull is set even when the dim is left out. Repeated
    // checks of a full meter then bring no second dim or sound.
    if (!std::exchange(m_wasFull, true) && dim && GetSceneObject()->IsActiveInHierarchy()) {
        // An older routine left running would hide the new dim too early.
        m_dimRoutine.Stop();
        m_dimRoutine = StartRoutine(AngerMeterDim());
        AudioWrapper::Instance().PostEvent("ui_game_angermeter_ready");
    }
    angerMeterButton->SetActive(true);
    if (!m_angerMeterVisualsController->IsPointerVisible()) m_angerMeterVisualsController->ShowMeterChargedState();
}

void GrumbleMeterUI::ShowExtraCharges(int count) {
    for (int index = 0; index < std::ssize(m_extraCharges); ++index) {
        // A count of 2 lights the orbs at 0 and 1; a count above the number of orbs lights them
        // all.
        m_extraCharges[index]->SetActive(index < count);
    }
}

Routine GrumbleMeterUI::AngerMeterDim() {
    m_angerMeterVisualsController->ShowDim();
    co_await Seconds(DimTime);
    m_angerMeterVisualsController->HideDim(true);
}

void GrumbleMeterUI::OnDestructionMeterReadyToApply() {
    // A stopped routine does not get to its own Destroy, so its spark has to be removed here.
    if (m_particlesRoutine.IsRunning()) {
        m_particlesRoutine.Stop();
        Destroy(m_activeParticles);
    }
    const Vector3 start = m_ui->AngerMeterFillIndicator()->GetTransform()->Position();
    m_activeParticles =
        m_sceneObjectFactory->Create(m_gameDatabase->Assets().AngeredBirdParticleUI, start, 0, m_ui->VFXRoot());
    // Runs on the game manager, so hiding the meter does not stop the spark. The bird is fixed
    // now, even if the sling takes another during the flight.
    m_particlesRoutine =
        ApplyAngerToBird(m_sling->CurrentBird(), m_activeParticles, m_ui, m_sceneObjectFactory, m_gameDatabase)
            .Start(m_gameManager);
}

Routine GrumbleMeterUI::ApplyAngerToBird(Ref<Bird> bird, Ref<SceneObject> spark, Ref<LevelUI> ui,
                                         Ref<SceneObjectFactory> factory, Ref<GameDatabase> database) {
    const Vector2 start = spark->GetTransform()->Position2D();
    for (float elapsed = 0; bird; elapsed += Time::Delta()) {
        // Past the flight time progress is exactly 1, which the test that ends the loop relies on.
        const float progress = elapsed < SparkFlightTime ? Ease::Back::In(elapsed / SparkFlightTime) : 1;
        // Worked out anew each frame, because the bird or the camera may move during the flight.
        const Vector2 target = ui->Canvas()->ScreenToWorld(Camera::Main()->WorldToScreen(bird->Position()));
        spark->GetTransform()->SetPosition2D(Math::Lerp(start, target, progress));
        spark->GetTransform()->SetLocalScale(Vector3(Math::Lerp(SparkStartScale, SparkEndScale, progress)));
        if (progress == 1) break;
        co_await NextFrame();
    }
    // The loop also ends when the bird is gone, and then there is nothing to attach the effect to.
    if (bird) {
        Transform* body = bird->GetRenderer()->GetTransform()->Parent();
        factory->Create(database->Assets().AngeredBirdParticle, body->Position(), 0, body);
    }
    *s_animationRunning = false;
    Destroy(spark, SparkLingerTime);
}
