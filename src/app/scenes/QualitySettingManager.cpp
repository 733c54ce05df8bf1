#include "app/scenes/QualitySettingManager.h"

#include "app/scenes/GlobalState.h"
#include "core/events/EventManager.h"
#include "core/events/records/SceneEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"

DESCRIBE(QualitySettingManager) {}

namespace {

constexpr int FrameRate = 60;

} // namespace

void QualitySettingManager::OnContextStart() {
    SetTargetFrameRate(FrameRate);
    EventManager::Connect<Event_OnGlobalStateChanged>(this, [this](const Event_OnGlobalStateChanged& event) {
        if (event.newState != GlobalState::None) SetTargetFrameRate(FrameRate);
    });
}

void QualitySettingManager::SetTargetFrameRate(int frameRate) {
    Screen::SetTargetFrameRate(frameRate);
}
