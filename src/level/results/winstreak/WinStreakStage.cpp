/*
 * Shows the streak as a row of stages, with m_currentState as the index of the highest lit one.
 * Init() sets it from the streak, UpdateSequence() moves it up by one, and the loss methods just
 * read it. SetLoss() has to come before SetLossCanvasOffAsync(), which fades out what it made
 * visible.
 */
#include "level/results/winstreak/WinStreakStage.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/animation/SimpleTween.h"
#include "ui/audio/AudioWrapper.h"

namespace {

constexpr float FadeSeconds = 1;

} // namespace

DESCRIBE(WinStreakStage::EnableState) {
    FIELDS(canvas, vfx, holder, lossCanvas, orbs);
    FIELD(sfx).Sound();
}

DESCRIBE(WinStreakStage) {
    FIELDS(m_enableStates);
    STATE(m_currentState);
}

void WinStreakStage::Init(float, int level) {
    // Turns a count into an index: with three stages, level 2 gives 1, level 0 gives -1 and level
    // 5 gives 2.
    m_currentState = std::clamp<int>(level, 0, std::ssize(m_enableStates)) - 1;
    for (int stage = 0; stage < std::ssize(m_enableStates); ++stage) {
        m_enableStates[stage].canvas->SetAlpha(stage <= m_currentState ? 1 : 0);
        m_enableStates[stage].holder->SetActive(stage == m_currentState);
    }
}

Routine WinStreakStage::UpdateSequence() {
    if (m_currentState + 1 == std::ssize(m_enableStates)) {
        co_return;
    }
    if (m_currentState >= 0) {
        m_enableStates[m_currentState].holder->SetActive(false);
    }
    // The index moves before the fade, so AngerObjects() already answers for the new stage while
    // it fades in. The local copy lives in the coroutine and outlasts the wait, as the lambda
    // refers to it.
    const EnableState stage = m_enableStates[++m_currentState];
    stage.vfx->SetActive(true);
    co_await SimpleTween::Tween(FadeSeconds, [&stage](float alpha) { stage.canvas->SetAlpha(alpha); });
    stage.holder->SetActive(true);
    AudioWrapper::Instance().PostEvent(stage.sfx);
}

void WinStreakStage::SetLoss() {
    SetActive(true);
    for (int stage = 0; stage < std::ssize(m_enableStates); ++stage) {
        const bool wasLit = stage <= m_currentState;
        m_enableStates[stage].lossCanvas->SetAlpha(wasLit ? 1 : 0);
        if (wasLit) {
            m_enableStates[stage].canvas->GetSceneObject()->SetActive(false);
        }
    }
}

Routine WinStreakStage::SetLossCanvasOffAsync() {
    co_await SimpleTween::Tween(FadeSeconds, [this](float progress) {
        for (int stage = 0; stage <= m_currentState; ++stage) {
            m_enableStates[stage].lossCanvas->SetAlpha(1 - progress);
        }
    });
}

std::vector<Ref<SceneObject>> WinStreakStage::AngerObjects() const {
    return m_currentState < 0 ? std::vector<Ref<SceneObject>>() : m_enableStates[m_currentState].orbs;
}

void WinStreakStage::SetActive(bool active) {
    GetSceneObject()->SetActive(active);
}
