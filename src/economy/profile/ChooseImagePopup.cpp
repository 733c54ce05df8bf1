/*
 * Fills a grid with badges to choose from and reports one answer through a callback. Setup lists
 * the available badges first and the locked ones after them, then shows the level of the next
 * unlock if there is one. A click goes through ImageClicked to Select, while Close answers -1.
 * Both set m_answered and drop the callback, so that one choice is reported once.
 */
#include "economy/profile/ChooseImagePopup.h"

#include "backend/profile/CoreProgressBase.h"
#include "backend/profile/FrameBadge.h"
#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/util/scene/AddView.h"
#include "economy/profile/PlayerProfile.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(ChooseImagePopup) {
    FIELDS(m_imagesRoot, m_badgePrefab, m_nextUnlockPlayerLevelLabel, m_nextUnlockLine);
    INJECTS(m_playerProfile, m_coreProgressBase, m_sceneObjectFactory);
    METHODS(Select);
    STATE(m_selectedBadgeId);
}

namespace {

constexpr int HighestLockedShown = 999;

} // namespace

// Team badges are open to everyone and player badges need an unlock in the profile. Any other type
// counts as unavailable.
bool ChooseImagePopup::IsAvailable(const Badge& badge) const {
    return badge.badgeType == Badge::TeamType ||
           (badge.badgeType == Badge::PlayerType &&
            m_playerProfile->IsUnlocked(PaddockMeta::PlayerProfile::UnlockType::PlayerBadge, badge.id));
}

void ChooseImagePopup::Setup(const std::vector<Badge>* badges, Callback callback, bool showNextUnlock) {
    m_badgeIDToGamgeObjectMapping.clear();
    m_badgePrefab->GetSceneObject()->SetActive(false);
    if (!badges) return;
    m_callback = std::move(callback);
    for (const Ref<Transform>& child : m_imagesRoot->Children()) {
        // The prefab may itself sit under the root, and AddBadge still needs it for the copies.
        if (child->GetSceneObject() != m_badgePrefab->GetSceneObject()) DestroyNow(child->GetSceneObject());
    }
    for (const Badge& badge : *badges) {
        if (IsAvailable(badge)) AddBadge(badge);
    }
    for (const Badge& badge : *badges) {
        // Locked player badges are listed only up to the limit: a locked badge 1000 stays hidden,
        // but once unlocked it is added by the first pass.
        if (badge.badgeType == Badge::PlayerType && badge.id <= HighestLockedShown && !IsAvailable(badge))
            AddBadge(badge);
    }
    const int next = m_playerProfile->GetNextLevelToUnlockAvatar();
    // GetNextLevelToUnlockAvatar gives 0 when nothing is left to unlock, and the line is then
    // hidden.
    const bool shown = showNextUnlock && next > 0 && m_coreProgressBase->CurrentSagaLevel() < next;
    m_nextUnlockLine->SetActive(shown);
    if (!shown) return;
    if (const Ref<LocalizedRichText> line = m_nextUnlockPlayerLevelLabel->GetComponent<LocalizedRichText>()) {
        line->SetArgument("level", next);
    } else {
        m_nextUnlockPlayerLevelLabel->SetText(std::to_string(next));
    }
}

void ChooseImagePopup::AddBadge(const Badge& badge) {
    // Id 0 gets no view, and a repeated id keeps the view it got first.
    if (badge.id == 0 || m_badgeIDToGamgeObjectMapping.contains(badge.id)) return;
    const Ref<FrameBadge> view = AddView(*m_sceneObjectFactory, m_badgePrefab, m_imagesRoot.Get());
    view->GetSceneObject()->SetName("Badge" + std::to_string(badge.id));
    m_badgeIDToGamgeObjectMapping[badge.id] = view->GetSceneObject();
    view->SetBadge(&badge);
    if (IsAvailable(badge)) {
        // The click handler captures the id alone, so it does not depend on the caller's list
        // still existing.
        const int id = badge.id;
        view->onClick = {this, [this, id] { ImageClicked(id); }};
    } else {
        view->LockBadge();
        view->onClick = {this, [] {}};
    }
    view->GetSceneObject()->SetActive(true);
}

void ChooseImagePopup::ImageClicked(int id) {
    m_selectedBadgeId = id;
    Select();
    EventManager::Send(Event_UIAudio_Button("select"));
}

void ChooseImagePopup::Select() {
    m_answered = true;
    // Calls the base directly: the override below would treat this as leaving without a choice if
    // the flag were not set.
    UI::Popup::Close();
    if (m_callback) m_callback(m_selectedBadgeId);
    m_callback = nullptr;
}

void ChooseImagePopup::Close() {
    // After an answer, or while already closing, only the base runs, so the callback cannot get a
    // -1 on top of a choice.
    if (m_answered || IsClosing()) return UI::Popup::Close();
    EventManager::Send(Event_UIAudio_Button("back"));
    m_answered = true;
    UI::Popup::Close();
    if (m_callback) m_callback(-1);
    m_callback = nullptr;
}
