#include "app/scenes/QualitySettingManager.h"

#include "core/events/EventManager.h"
#include "core/events/records/GlobalState.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/SceneEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "level/flow/GameState.h"

DESCRIBE(QualitySettingManager) {}

namespace {

constexpr int FrameRate = 60;
// Left alone, the map only turns its windmill and drifts its clouds, which want far fewer frames, and so does a level
// under its pause menu, where nothing moves but the menu's hint. In play the blocks may still be falling, so a level
// rests only while it is paused.
constexpr int RestingFrameRate = 15;

} // namespace

void QualitySettingManager::OnContextStart() {
    SetTargetFrameRate(FrameRate);
    EventManager::Connect<Event_OnGlobalStateChanged>(this, [this](const Event_OnGlobalStateChanged& event) {
        if (event.newState == GlobalState::None) return;
        SetTargetFrameRate(FrameRate);
        m_onMap = event.newState == GlobalState::Meta;
        m_levelPaused = false;
        SetRestingFrameRate();
    });
    EventManager::Connect<Event_GameStateChanged>(this, [this](const Event_GameStateChanged& event) {
        m_levelPaused = event.newState == GameState::Paused;
        SetRestingFrameRate();
    });
}

void QualitySettingManager::SetTargetFrameRate(int frameRate) {
    Screen::SetTargetFrameRate(frameRate);
}

void QualitySettingManager::SetRestingFrameRate() const {
    Screen::SetRestingFrameRate(m_onMap || m_levelPaused ? RestingFrameRate : 0);
}
