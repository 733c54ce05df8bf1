/*
 * Runs one coroutine per transition, taking m_state from Running through Pausing, Paused and
 * Resuming and back. Each coroutine waits for the settled state it starts from, marks itself as
 * under way, changes the scale frame by frame in LerpTime and then writes the final values.
 * OnEnable has to come first, because the fixed step it reads is the one Resume puts back.
 */
#include "core/util/runtime/GameSpeedManager.h"

#include "core/events/assets/Variables.h"
#include "core/util/routines/Routines.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace {

constexpr float SlowestFixedStep = 0.002f;

} // namespace

DESCRIBE(GameSpeedManager) {
    FIELDS(SlowDown, SpeedUp);
    STATE(m_state);
    METHODS(PauseGame, ResumeGame);
}

void GameSpeedManager::PauseGame() {
    if (m_state != SpeedState::Pausing && m_state != SpeedState::Paused) {
        Routines::Run(Pause());
    }
}

void GameSpeedManager::ResumeGame() {
    if (m_state != SpeedState::Running && m_state != SpeedState::Resuming) {
        Routines::Run(Resume());
    }
}

void GameSpeedManager::OnEnable() {
    m_state = SpeedState::Running;
    m_fixedDeltaTime = Time::FixedDelta();
}

Routine GameSpeedManager::Pause() {
    co_await Until([this] { return m_state == SpeedState::Running; });
    m_state = SpeedState::Pausing;
    co_await LerpTime(SlowDown->CurrentValue(), m_fixedDeltaTime, SlowestFixedStep);
    // LerpTime stops once the duration is over, so its last scale comes from a frame before the
    // curve's end. The exact 0 is set here, also for a curve of no length.
    Time::SetScale(0);
    m_state = SpeedState::Paused;
}

Routine GameSpeedManager::Resume() {
    co_await Until([this] { return m_state == SpeedState::Paused; });
    m_state = SpeedState::Resuming;
    co_await LerpTime(SpeedUp->CurrentValue(), SlowestFixedStep, m_fixedDeltaTime);
    Time::SetScale(1);
    Time::SetFixedDelta(m_fixedDeltaTime);
    m_state = SpeedState::Running;
}

Routine GameSpeedManager::LerpTime(Curve curve, float startStep, float endStep) {
    const double start = Time::RealNow();
    // Measured in real time, because game time slows down with the very scale being changed.
    while (Time::RealNow() < start + curve.Duration()) {
        const float scale = std::max(0.f, curve.Evaluate(static_cast<float>(Time::RealNow() - start)));
        Time::SetScale(scale);
        Time::SetFixedDelta(Math::Lerp(endStep, startStep, scale));
        co_await EndOfFrame();
    }
}
