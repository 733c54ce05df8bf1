#pragma once

#include <string>
#include <utility>
#include <vector>
#include "engine/scene/DataAsset.h"
#include "level/flow/tokens/IEventConfiguration.h"

class SceneObject;
class Sprite;

// All that dresses a live event in one skin. Any of its templates and pictures may be missing.
class EventConfiguration : public DataAsset, public IEventConfiguration {
    DESCRIBED(EventConfiguration, DataAsset)

public:
    // Makes its popups known to the popup host.
    void Initialize() const;

    const std::string& SkinName() const { return m_skinName; }
    const std::string& TokenName() const override { return m_tokenName; }
    Ref<Sprite> TokenImage() const override { return m_tokenImage; }
    Ref<SceneObject> Token() const override { return m_token; }
    const std::string& Notifications() const override { return m_notifications; }
    std::pair<std::string, Ref<Sprite>> TutorialAsset() const override { return {m_tutorialString, m_tokenImage}; }
    bool HasSplash() const override { return m_setSplash && m_splash.IsAlive(); }
    Ref<Sprite> Splash() const override { return m_splash; }
    Ref<SceneObject> Floater() const { return m_floater; }
    Ref<SceneObject> Button() const { return m_button; }
    Ref<SceneObject> StartPopup() const { return m_startPopup; }
    Ref<SceneObject> InfoPopup() const { return m_infoPopup; }
    Ref<SceneObject> EndPopup() const { return m_endPopup; }
    Ref<SceneObject> GiftPopup() const { return m_giftPopup; }
    Ref<SceneObject> GiftContainer() const { return m_giftContainer; }
    // Those that are set.
    std::vector<Ref<SceneObject>> Popups() const;

private:
    std::string m_skinName;
    Ref<Sprite> m_splash;
    bool m_setSplash = true;
    Ref<SceneObject> m_floater;
    std::string m_notifications;
    Ref<SceneObject> m_button;
    std::string m_tutorialString;
    Ref<Sprite> m_tokenImage;
    Ref<SceneObject> m_startPopup;
    Ref<SceneObject> m_infoPopup;
    Ref<SceneObject> m_endPopup;
    Ref<SceneObject> m_giftPopup;
    Ref<SceneObject> m_giftContainer;
    Ref<SceneObject> m_token;
    // The text id of the tokens' name; empty for the kiosk's own.
    std::string m_tokenName;
};
