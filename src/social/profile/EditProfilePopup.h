#pragma once

#include <string>

#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class BadgeSpriteMapping;
class FrameBadge;
class Label;
class TextInput;
namespace PaddockMeta {
class PlayerProfile;
}

// Changes the name and the badge that other players see. Saving asks the game server, and the popup closes only once it
// has agreed.
class EditProfilePopup : public UI::Popup {
    DESCRIBED(EditProfilePopup, UI::Popup)

public:
    static constexpr int MinPlayerNameLength = 2;
    static bool IsLongEnough(const std::string& name);

    void Init(const ContentTable& content) override;

    void EditName() {}
    // Opens the badge chooser, whose choice the save then sends.
    void EditPic();
    void RandomiseName();
    void ValidatePlayerName();
    void SetNameLabels(const std::string& name);
    bool IsEligibleForTextInput() const;

private:
    void Save(const std::string& name);

    Ref<FrameBadge> m_profileBadge;
    // Only lends its font and alignment.
    Ref<Label> m_profileName;
    Ref<TextInput> m_profileNameInput;
    Ref<SceneObject> m_profileNameEditIcon;
    Ref<BadgeSpriteMapping> m_badgeSpriteMapping;
    Ref<Button> m_saveButton;
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;

    std::string m_cleanName;
};
