#pragma once

#include <string>

#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class BadgeSpriteMapping;
class FrameBadge;
class Label;
class SkerryService;
struct Badge;

// Another player's name and badge, with a way to report them.
class PlayerInfoPopup : public UI::Popup {
    DESCRIBED(PlayerInfoPopup, UI::Popup)

public:
    // The tag is the player's id.
    void Setup(const std::string& tag, const std::string& name, int avatar);
    void Setup(const std::string& tag, const std::string& name, const Badge* badge);
    bool ShowPopupPreview(int state) override;

private:
    void Report();

    Ref<Label> m_profileName;
    Ref<FrameBadge> m_profileBadge;
    Ref<Button> m_reportButton;
    Ref<BadgeSpriteMapping> m_badgeSpriteMapping;
    Inject<SkerryService> m_service;

    std::string m_tag;
    std::string m_name;
};
