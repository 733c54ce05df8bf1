/*
 * Leads the player through two taps in a fixed order, tracked by m_navigationState. Setup finds
 * the scene objects and must run before StartSequence, which lifts the inbox button onto the
 * overlay and listens for its tap. Sequence waits for that tap, then lifts the inbox's page for
 * players without a team and listens on the join button. Each tap handler puts its lifted object
 * back and calls AdvanceFTUE, which moves the phase on and finally closes the popup.
 */
#include "social/teams/TeamsUnlockedPopup.h"

#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/Label.h"
#include "social/teams/Inbox.h"
#include "social/teams/InboxButton.h"
#include "social/teams/TeamPopup.h"
#include "ui/animation/UIAnimSequencePlayer.h"

DESCRIBE(TeamsUnlockedPopup) {
    FIELDS(m_overlay, m_finger);
    METHODS(StartSequence);
    STATE(m_navigationState);
}

void TeamsUnlockedPopup::Init(const ContentTable& content) {
    Super::Init(content);
    const ContentValue* allow = content.Find("debugAllowClosing");
    // Without this flag Close and BackButtonPress do nothing, and the popup ends through
    // CloseImmediate in AdvanceFTUE.
    m_debugAllowClosing = allow && allow->As<bool>();
    m_finger->SetActive(false);
}

void TeamsUnlockedPopup::Setup(std::function<void()> sequenceCompletedCallback) {
    m_sequenceCompletedCallback = std::move(sequenceCompletedCallback);
    m_navigationState = SequencePhase::popup;
    // The team screen's own inbox tab, not the count on the map's team button.
    for (const Ref<InboxButton>& button : Scenes::FindComponents<InboxButton>(Inactive::Include)) {
        if (button->GetComponentInParent<TeamPopup>(Inactive::Include)) m_inboxButton = button;
    }
    if (m_inboxButton) {
        m_inboxButtonButton = m_inboxButton->GetComponent<Button>();
        // Parent and index are noted before StartSequence moves the button; OnInboxTapped needs
        // both to return it to the same place in the row.
        m_inboxButtonParent = m_inboxButton->GetTransform()->Parent();
        m_inboxButtonSiblingIndex = m_inboxButton->GetTransform()->SiblingIndex();
        if (m_inboxButtonParent) {
            m_inboxParentLayout = m_inboxButtonParent->GetComponent<LayoutGroup>();
        }
    }
    if (const auto inbox = Scenes::FindComponent<PaddockMeta::Inbox>(Inactive::Include)) {
        m_joinTeamButton = inbox->JoinTeamButton();
        if (const Ref<SceneObject>& area = inbox->UnavailableArea(); area && area->GetTransform()->ChildCount() > 0) {
            m_inboxUnavailableParent = area->GetTransform();
            m_inboxUnavailable = m_inboxUnavailableParent->Child(0);
        }
    }
}

void TeamsUnlockedPopup::StartSequence() {
    if (m_debugAllowClosing) {
        Super::Close();
        return;
    }
    // A repeated call finds the phase already moved on, so it neither lifts nor subscribes a
    // second time and just runs the callback.
    if (m_navigationState != SequencePhase::popup) {
        if (m_sequenceCompletedCallback) m_sequenceCompletedCallback();
        return;
    }
    // Set before Sequence starts, whose loop waits only while this is the phase and would
    // otherwise fall straight through.
    m_navigationState = SequencePhase::inboxButton;
    if (const auto player = GetComponentInParent<UIAnimSequencePlayer>(Inactive::Include)) {
        player->PlayFirst();
    }
    if (m_inboxButton && m_overlay) {
        // Off while the button is away, so that the group does not rearrange the remaining
        // children to close the gap.
        if (m_inboxParentLayout) m_inboxParentLayout->SetEnabled(false);
        m_inboxButton->GetTransform()->SetParent(m_overlay->GetTransform());
    }
    m_advanceInbox = Delegate<void()>(this, &TeamsUnlockedPopup::OnInboxTapped);
    if (m_inboxButtonButton) {
        m_inboxButtonButton->OnClick().Add(m_advanceInbox);
        m_inboxButtonButton->SetInteractable(true);
    }
    // Comes after the move to the overlay, so the finger takes the position that the button has
    // there.
    if (m_inboxButton) PointAt(m_inboxButton->GetTransform());
    StartRoutine(Sequence());
}

// Polls once a frame until OnInboxTapped moves the phase on. The join button is subscribed only
// after the further half second, so a tap on it before then does not advance the sequence.
Routine TeamsUnlockedPopup::Sequence() {
    while (m_navigationState == SequencePhase::inboxButton) {
        co_await NextFrame();
    }
    co_await Seconds(0.5);
    if (m_inboxUnavailable && m_overlay) {
        m_inboxUnavailable->SetParent(m_overlay->GetTransform());
        OutlineLiftedWords();
    }
    m_advanceTeams = Delegate<void()>(this, &TeamsUnlockedPopup::OnJoinTapped);
    if (m_joinTeamButton) m_joinTeamButton->OnClick().Add(m_advanceTeams);
}

void TeamsUnlockedPopup::PointAt(const Ref<Transform>& target) {
    if (!m_finger) return;
    m_finger->GetTransform()->SetPosition(target->Position());
    m_finger->GetTransform()->SetAsLastSibling();
    m_finger->SetActive(true);
}

void TeamsUnlockedPopup::OutlineLiftedWords() {
    for (const Ref<Label>& label : m_inboxUnavailable->GetComponentsInChildren<Label>(Inactive::Include)) {
        // A button's own words stand on the button.
        bool onButton = false;
        // Climbs from the label to the lifted root, which is itself not tested. A label inside a
        // button is passed over, while one directly under the root is outlined.
        for (Ref<Transform> part = label->GetTransform(); part && part != m_inboxUnavailable; part = part->Parent()) {
            onButton = onButton || part->GetComponent<Button>();
        }
        if (onButton) continue;
        // The style name has to be saved before SetStyle replaces it.
        m_liftedWords.emplace_back(label, label->StyleName());
        label->SetStyle("outlined");
    }
}

void TeamsUnlockedPopup::RestoreLiftedWords() {
    // The exchange empties the list first, so a second call restores nothing; labels that are gone
    // by now are skipped.
    for (const auto& [label, style] : std::exchange(m_liftedWords, {})) {
        if (label) label->SetStyle(style);
    }
}

void TeamsUnlockedPopup::OnInboxTapped() {
    if (m_inboxButton && m_inboxButtonParent) {
        m_inboxButton->GetTransform()->SetParent(m_inboxButtonParent);
        // The index counts within the current parent, so it is set after the button is back under
        // its own.
        m_inboxButton->GetTransform()->SetSiblingIndex(m_inboxButtonSiblingIndex);
    }
    if (m_inboxParentLayout) m_inboxParentLayout->SetEnabled(true);
    AdvanceFTUE();
}

void TeamsUnlockedPopup::OnJoinTapped() {
    if (m_inboxUnavailable && m_inboxUnavailableParent) {
        RestoreLiftedWords();
        m_inboxUnavailable->SetParent(m_inboxUnavailableParent);
        // Setup took it from child 0, so it returns to the front.
        m_inboxUnavailable->SetAsFirstSibling();
    }
    AdvanceFTUE();
}

// Unsubscribes the current phase's tap, then steps by the enum's number, which makes the order of
// SequencePhase matter. From inboxButton, 1, it goes to joinButton, 2; from there it reaches 3,
// past the last phase, so the callback runs and the popup closes.
void TeamsUnlockedPopup::AdvanceFTUE() {
    if (m_navigationState == SequencePhase::joinButton && m_joinTeamButton) {
        m_joinTeamButton->OnClick().Remove(this, &TeamsUnlockedPopup::OnJoinTapped);
    } else if (m_navigationState == SequencePhase::inboxButton && m_inboxButtonButton) {
        m_inboxButtonButton->OnClick().Remove(this, &TeamsUnlockedPopup::OnInboxTapped);
    }
    if (m_finger) m_finger->SetActive(false);
    m_navigationState = static_cast<SequencePhase>(static_cast<int>(m_navigationState) + 1);
    if (static_cast<int>(m_navigationState) > static_cast<int>(SequencePhase::joinButton)) {
        if (m_sequenceCompletedCallback) m_sequenceCompletedCallback();
        CloseImmediate();
    }
}

void TeamsUnlockedPopup::Close() {
    if (m_debugAllowClosing) Super::Close();
}

void TeamsUnlockedPopup::BackButtonPress() {
    if (m_debugAllowClosing) Super::Close();
}
