#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "services/settings/ISettingsInbox.h"
#include "ui/localization/LocalizationKey.h"

class IPlayerCommController;
class Label;
class LocalizedRichText;
class MessageData;
class MessageView;
class RectTransform;
class SettingsMessageButton;
struct PlayerCommEndClaim;
class SkerryService;
class SkerryServices;
class Sprite;
class Tabs;
class Toggle;
namespace Kestrom {
class Localizer;
}

// The inbox page of the settings: the maker's messages as a list, each opened in the message view, with the unread
// count on its tab and a notice in place of the list while offline, or while the backend has not been reached since the
// game started, so that a feed that could not be fetched does not pass for an empty one.
class PlayerCommSettingsIntegration : public Behaviour, public ISettingsInbox {
    DESCRIBED(PlayerCommSettingsIntegration, Behaviour)

public:
    // The sprite of a kind of message, by the name that its "icon" gives.
    struct IconName {
        DESCRIBED(IconName)

        std::string name;
        Ref<Sprite> sprite;
    };

    // Opens on the inbox when something is unread, unless customer support has answered.
    void Init(bool newSupportMessage) override;
    void SetInboxTab(std::shared_ptr<MessageData> message);
    void SetButtons(std::shared_ptr<MessageData> message);
    bool IsSurveyOpen() const override;
    Vector2 GetRewardPosition(int index) const;
    void SetNotificationIcon(int count);
    Ref<Sprite> GetMessageTypeSprite(const std::string& name) const;
    void OnMessageButtonPress(std::shared_ptr<MessageData> message);

private:
    void OnDestroy() override;
    // True when offline.
    bool ApplyOfflinePanels();
    void CreateEntries();
    void RemoveEntries();
    void OnPageSwitch(bool inboxOn);
    void OnBack();
    void ResetList(std::shared_ptr<MessageData> message);
    void OnClaimed(const std::shared_ptr<MessageData>& message);
    void OnClaimEnded(const PlayerCommEndClaim& claim);
    void OnEntryExpired(const Ref<SettingsMessageButton>& entry);
    void Unchain();

    Ref<SceneObject> m_settingContainer;
    Ref<SceneObject> m_inboxContainer;
    Ref<MessageView> m_messageView;
    Ref<SettingsMessageButton> m_messageButtonTemplate;
    Ref<RectTransform> m_buttonMessageContainer;
    Ref<SceneObject> m_emptyInbox;
    Ref<SceneObject> m_offlineMessage;
    Ref<SceneObject> m_tabContainer;
    Ref<Tabs> m_tabs;
    Ref<Toggle> m_inboxToggle;
    std::vector<IconName> m_icons;
    Ref<SceneObject> m_iconNotification;
    Ref<Label> m_number;
    // The popup's title, which names the page shown: its own text on the settings page, the inbox's on the inbox.
    Ref<LocalizedRichText> m_title;
    LocalizationKey m_inboxTitle;

    Inject<IPlayerCommController> m_ctrl;
    Inject<Kestrom::Localizer> m_localizer;
    Inject<SkerryService> m_skerryService;
    InjectOptional<SkerryServices> m_skerryServices;

    std::vector<std::shared_ptr<MessageData>> m_messageData;
    std::shared_ptr<MessageData> m_current;
    std::string m_settingsTitle;
    // The first button's own action, while the list's reset is chained after it.
    std::function<void()> m_unchained;
    bool m_claimListening = false;
};
