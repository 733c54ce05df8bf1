#include "app/scenes/QualitySettingManager.h"

#include "core/events/EventManager.h"
#include "core/events/records/GlobalState.h"
#include "core/events/records/SceneEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"

DESCRIBE(QualitySettingManager) {}

namespace {

constexpr int FrameRate = 60;
// Left alone, the map only turns its windmill and drifts its clouds, which want far fewer frames; in a level the
// blocks may still be falling, so it never rests there.
constexpr int MapRestingFrameRate = 15;

} // namespace

void QualitySettingManager::OnContextStart() {
    SetTargetFrameRate(FrameRate);
    EventManager::Connect<Event_OnGlobalStateChanged>(this, [this](const Event_OnGlobalStateChanged& event) {
        if (event.newState == GlobalState::None) return;
        SetTargetFrameRate(FrameRate);
        Screen::SetRestingFrameRate(event.newState == GlobalState::Meta ? MapRestingFrameRate : 0);
    });
}

void QualitySettingManager::SetTargetFrameRate(int frameRate) {
    Screen::SetTargetFrameRate(frameRate);
}
