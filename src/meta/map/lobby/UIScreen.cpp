/*
 * Turns on the roots of the lobby screen that matches the requested level type and turns off the
 * others. A request arrives by event or by a direct call to UpdateUIScreen, which either switches
 * at once or opens the cloud popup and switches in its callback. The last accepted type is kept,
 * so that with the transition on, a repeated request does not bring up the clouds again.
 */
#include "meta/map/lobby/UIScreen.h"

#include "core/events/records/GlobalState.h"
#include "core/events/records/MapEvents.h"
#include "core/events/records/SceneEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "level/flow/tokens/IEventConfigurationManager.h"
#include "level/session/ICloudTransitionPopup.h"

DESCRIBE(ScreenData) {
    FIELDS(levelType);
    OPTIONAL_FIELDS(interactionAreaRoot, backgroundRoot);
}

DESCRIBE(UIScreen) {
    FIELDS(m_screens, m_showTransition);
    STATE(m_acceptedScreen);
    INJECTS(m_eventConfigurationManager);
    METHODS(UpdateUIScreen);
}

void ScreenData::SetActive(bool active) const {
    for (const Ref<SceneObject>& root : {interactionAreaRoot, backgroundRoot}) {
        if (root) {
            root->SetActive(active);
        }
    }
}

void UIScreen::OnAwake() {
    EventManager::Connect<Event_UpdateMetaScreen>(
        this, [this](const Event_UpdateMetaScreen& request) { UpdateUIScreen(request.LevelType); });
}

void UIScreen::UpdateUIScreen(LevelType levelType) {
    // The first request counts as a change whatever its type. Without the flag, a first request
    // for Saga would equal the initial value and, with the transition on, would never be applied.
    const bool isChange = !m_isInitialScreenSet || std::exchange(m_acceptedScreen, levelType) != levelType;
    // On the first request the test above stops at the flag and skips the exchange, so the type
    // has to be stored here.
    m_acceptedScreen = levelType;
    if (!m_showTransition) {
        SetLevelScreen(levelType);
    } else if (isChange) {
        SetLevelScreenWithTransition(levelType);
    }
    m_isInitialScreenSet = true;
}

void UIScreen::SetLevelScreenWithTransition(LevelType levelType) {
    // Both states are Meta, which tells listeners that the map is not being left.
    // InternalMailboxConsumer, for one, keeps its run going.
    EventManager::Send(Event_OnTransitionStarted(GlobalState::Meta, GlobalState::Meta));
    const Ref<ICloudTransitionPopup> clouds = m_eventConfigurationManager->ShowCloudTransition();
    // The roots change only when the popup calls back, so the old screen stays until then. The
    // callback holds its own reference to the popup in order to close it after the switch.
    clouds->Open({this, [this, clouds, levelType] {
                      SetLevelScreen(levelType);
                      clouds->Close();
                  }});
}

// A type that no entry has turns every screen off. If two entries share a root, the later one
// decides its state.
void UIScreen::SetLevelScreen(LevelType levelType) const {
    for (const ScreenData& screen : m_screens) {
        screen.SetActive(screen.levelType == levelType);
    }
}
