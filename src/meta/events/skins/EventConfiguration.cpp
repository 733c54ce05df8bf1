/*
 * Declares which parts of a skin asset must be set and which may be missing, and hands the skin's
 * popup templates to the popup host.
 */
#include "meta/events/skins/EventConfiguration.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(EventConfiguration) {
    FIELDS(m_skinName, m_setSplash, m_notifications, m_tutorialString, m_tokenName);
    OPTIONAL_FIELDS(m_splash, m_floater, m_button, m_tokenImage, m_startPopup, m_infoPopup, m_endPopup, m_giftPopup,
                    m_giftContainer, m_token);
}

void EventConfiguration::Initialize() const {
    for (const Ref<SceneObject>& popup : Popups()) {
        PopupHost::Instance()->AddNewPopup(popup->GetComponent<UI::Popup>());
    }
}

std::vector<Ref<SceneObject>> EventConfiguration::Popups() const {
    std::vector<Ref<SceneObject>> popups{m_startPopup, m_infoPopup, m_endPopup, m_giftPopup, m_giftContainer};
    // Drops the templates that this skin lacks, so Initialize can dereference each entry without a
    // null check.
    std::erase(popups, nullptr);
    return popups;
}
