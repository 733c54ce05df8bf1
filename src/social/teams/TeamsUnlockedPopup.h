#pragma once

#include "engine/async/Task.h"
#include "engine/base/Delegate.h"
#include "ui/popups/Popup.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class Button;
class Image;
class InboxButton;
class Label;
class LayoutGroup;
class SceneObject;
class Transform;

// The first steps once teams open: the popup says so, then a finger leads the player to the lives tab and from its
// empty page to finding a team. It cannot be closed along the way.
class TeamsUnlockedPopup : public UI::Popup {
    DESCRIBED(TeamsUnlockedPopup, UI::Popup)

public:
    enum class SequencePhase { popup, inboxButton, joinButton };

    void Init(const ContentTable& content) override;
    void Setup(std::function<void()> sequenceCompletedCallback);
    void StartSequence();
    void AdvanceFTUE();
    void Close() override;
    void BackButtonPress() override;

private:
    Routine Sequence();
    void OnInboxTapped();
    void OnJoinTapped();
    void PointAt(const Ref<Transform>& target);
    // Words written for paper read faintly over the dimming, so while lifted they are outlined as over a picture.
    void OutlineLiftedWords();
    void RestoreLiftedWords();

    Ref<Image> m_overlay;
    Ref<SceneObject> m_finger;
    Ref<InboxButton> m_inboxButton;
    Ref<Button> m_inboxButtonButton;
    Ref<Transform> m_inboxButtonParent;
    int m_inboxButtonSiblingIndex = 0;
    Ref<LayoutGroup> m_inboxParentLayout;
    Ref<Button> m_joinTeamButton;
    Ref<Transform> m_inboxUnavailable;
    Ref<Transform> m_inboxUnavailableParent;
    // With the style that each had on its page.
    std::vector<std::pair<Ref<Label>, std::string>> m_liftedWords;
    std::function<void()> m_sequenceCompletedCallback;
    Delegate<void()> m_advanceInbox;
    Delegate<void()> m_advanceTeams;
    SequencePhase m_navigationState = SequencePhase::popup;
    bool m_debugAllowClosing = false;
};
