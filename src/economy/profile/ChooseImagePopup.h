#pragma once

#include <functional>
#include <map>
#include <vector>

#include "backend/profile/BadgeSpriteMapping.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class CoreProgressBase;
class FrameBadge;
class Label;
class RectTransform;
class SceneObject;
class SceneObjectFactory;
class Transform;
namespace PaddockMeta {
class PlayerProfile;
}

// Picks a badge: a team's emblem, or the player's own picture, of which those not yet won show locked. It answers
// with the chosen id, or -1 when closed without a choice.
class ChooseImagePopup : public UI::Popup {
    DESCRIBED(ChooseImagePopup, UI::Popup)

public:
    using Callback = std::function<void(int badgeId)>;

    void Setup(const std::vector<Badge>* badges, Callback callback, bool showNextUnlock);
    void ImageClicked(int id);
    void Select();
    void Close() override;
    bool ShowPopupPreview(int /*state*/) override { return false; }

private:
    bool IsAvailable(const Badge& badge) const;
    void AddBadge(const Badge& badge);

    Inject<PaddockMeta::PlayerProfile> m_playerProfile;
    Inject<CoreProgressBase> m_coreProgressBase;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Ref<Transform> m_imagesRoot;
    Ref<FrameBadge> m_badgePrefab;
    Ref<Label> m_nextUnlockPlayerLevelLabel;
    Ref<SceneObject> m_nextUnlockLine;
    int m_selectedBadgeId = 1;
    Callback m_callback;
    std::map<int, Ref<SceneObject>> m_badgeIDToGamgeObjectMapping;
    bool m_answered = false;
};
