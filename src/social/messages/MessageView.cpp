/*
 * Shows one inbox message with its texts, picture, rewards, up to two buttons and a countdown.
 * InitMessageView fills the same view again for each message, so whatever the previous one left
 * must be cleared or overwritten. SetButtons builds the list of steps that a press of the main
 * button runs. The loading screen raised by a press comes down in one of three ways: the
 * controller's signal, the end of a claim on the event bus, or the check after the press that no
 * action is under way. Once the schedule has passed, the timer disables both buttons.
 */
#include "social/messages/MessageView.h"

#include "backend/messages/IPlayerCommController.h"
#include "backend/profile/FrameBadge.h"
#include "core/events/EventManager.h"
#include "core/util/runtime/DateTimeUtils.h"
#include "economy/inventory/Inventory.h"
#include "engine/async/Wait.h"
#include "engine/base/Files.h"
#include "engine/base/Utf8.h"
#include "engine/device/Device.h"
#include "engine/net/Url.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "engine/ui/text/Label.h"
#include "services/settings/SettingsPopup.h"
#include "social/messages/MessageData.h"
#include "ui/localization/MetaUtils.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(RewardView) {
    FIELDS(m_icon, m_amount, m_badge);
}

DESCRIBE(OpenHyperlink) {}

DESCRIBE(MessageView) {
    FIELDS(m_backBtn, m_title, m_image, m_body, m_actionBtn, m_buttonLabel, m_spinner, m_defaultImage, m_icon, m_timer,
           m_holder, m_rewardContainer, m_rewardBodyText, m_rewards, m_surveyClaimBtn, m_surveyLabel, m_loading);
}

// For an avatar the quantity is not an amount but the number handed to the badge. All three
// objects are switched each time, because a slot may have shown the other kind before.
void RewardView::Setup(const Skerry::RewardContentElement& reward, IPlayerCommController& controller) {
    const bool avatar = reward.ProductName == "Avatar";
    m_icon->GetSceneObject()->SetActive(!avatar);
    m_amount->GetSceneObject()->SetActive(!avatar);
    m_badge->GetSceneObject()->SetActive(avatar);
    if (avatar) return m_badge->SetPlayerBadge(static_cast<int>(reward.ProductQuantity));

    m_icon->SetSprite(controller.GetRewardIcon(reward.ProductName));
    const std::optional<ItemType> type = Inventory::TryGetItemTypeFromId(reward.ProductName);
    const std::string count =
        type ? Inventory::GetItemCountText(*type, reward.ProductName, static_cast<int>(reward.ProductQuantity))
             : std::to_string(reward.ProductQuantity);
    // Names containing "Unlimited" get their count without the "x". A product that is no known
    // item type, with quantity 50, reads "x50".
    m_amount->SetText(reward.ProductName.find("Unlimited") == std::string::npos ? "x" + count : count);
}

void OpenHyperlink::OnStart() {
    m_text = GetComponent<Label>();
}

void OpenHyperlink::OnPointerClick(const PointerEvent& event) {
    if (!m_text) return;
    const std::optional<std::string> link = m_text->LinkAt(event.position);
    // The link comes from the message's text, so anything that is not a web address is ignored.
    if (link && Url::IsWebLink(*link)) Device::Current().OpenUrl(*link);
}

void MessageView::OnAwake() {
    EventManager::Connect<PlayerCommEndClaim>(this, &MessageView::SetLoadingOff);
    m_backBtn->OnClick().Add(this, [this] {
        if (m_onBackPress) m_onBackPress();
        ListenForLoaded(false);
    });
    m_actionBtn->OnClick().Add(this, [this] {
        // The claim button beside a survey or a link starts out disabled; pressing the main button
        // is what unlocks it.
        m_surveyClaimBtn->SetInteractable(true);
        if (m_actionBtnPress) m_actionBtnPress();
        HideLoadingScreenWhenIdle();
    });
    m_surveyClaimBtn->OnClick().Add(this, [this] {
        // Raised before the press, so that an end reported while the press is still running can
        // take it down again.
        SetLoadingScreen();
        if (m_surveyBtnPress) m_surveyBtnPress();
        HideLoadingScreenWhenIdle();
    });
    m_loading->SetActive(false);
}

void MessageView::OnDisable() {
    ListenForLoaded(false);
    // The image goes back to the default before the downloaded sprite is freed, or it would still
    // refer to a sprite that is gone. The sprite is then freed before the texture it was made
    // from.
    if (m_sprite && m_image) m_image->SetSprite(m_defaultImage);
    m_sprite.reset();
    m_texture.reset();
}

void MessageView::OnDestroy() {
    ListenForLoaded(false);
}

void MessageView::ListenForLoaded(bool listen) {
    // The flag keeps Add and Remove in pairs, so repeated calls with the same value do nothing and
    // the handler is never added twice.
    if (!m_playerComm || listen == m_listening) return;
    m_listening = listen;
    if (listen) {
        m_playerComm->OnRemoveLoadingScreen().Add(this, &MessageView::SetLoadingScreenOff);
    } else {
        m_playerComm->OnRemoveLoadingScreen().Remove(this, &MessageView::SetLoadingScreenOff);
    }
}

void MessageView::InitMessageView(std::shared_ptr<MessageData> message, Ref<Sprite> icon,
                                  Ref<IPlayerCommController> controller, std::function<void()> onBackPress) {
    m_onBackPress = std::move(onBackPress);
    // Stored first, because the language, the picture and the reward icons are all asked of it in
    // the steps below.
    m_playerComm = controller;
    SetTexts(*message);
    SetButtons(message, controller);
    LoadPicture(message);
    SetupRewards(*message);
    if (icon) m_icon->SetSprite(icon);
    // Must come after SetButtons, which ends by enabling the main button: for a message already
    // past its end, the first tick disables it again, and in the reverse order it would stay open
    // to presses.
    SetTimer(message->Schedule() ? std::optional(message->Schedule()->End) : std::nullopt);
}

void MessageView::SetTexts(const MessageData& message) {
    std::string language = m_playerComm->Language();
    if (language.empty()) language = MessageData::EnglishLanguage;
    const std::string body = message.GetBody(language);
    m_title->SetText(message.GetTitle(language));
    m_body->SetText({});
    m_rewardBodyText->SetText({});
    const bool rewards = message.HasRewards();
    m_rewardBodyText->GetSceneObject()->SetActive(rewards);
    m_body->GetSceneObject()->SetActive(!rewards);

    // A message with rewards uses a label of its own for the body; the other label is emptied and
    // hidden.
    const Ref<Label> target = rewards ? m_rewardBodyText : m_body;
    // The scroll view is looked for two levels above the label, and the step is skipped when the
    // hierarchy is shallower or has none there.
    if (Transform* parent = target->GetTransform()->Parent(); parent && parent->Parent()) {
        if (const Ref<ScrollView> scroll = parent->Parent()->GetSceneObject()->GetComponent<ScrollView>())
            scroll->SetVerticalPosition(1);
    }
    target->SetAlignment(IsTextArabic(body) ? Align::Right : Align::Left);
    target->SetText(body);
    Layout::Flush();
}

// Everything is first reset to a message without buttons, so the early return leaves no action of
// the previous message behind.
void MessageView::SetButtons(std::shared_ptr<MessageData> message, Ref<IPlayerCommController> controller) {
    m_playerComm = controller;
    const bool hasList = message->button.has_value();
    m_holder->SetActive(hasList);
    m_actionBtn->GetSceneObject()->SetActive(hasList);
    m_surveyClaimBtn->GetSceneObject()->SetActive(false);
    m_surveyClaimBtn->SetInteractable(false);
    ListenForLoaded(false);
    m_actionBtnPress = nullptr;
    m_surveyBtnPress = nullptr;
    if (!message->HasButtons()) return;

    const std::vector<ButtonData>& buttons = *message->button;
    std::vector<std::function<void()>> actions;
    if (message->HasRewards()) {
        // Runs ahead of the button's own action. The model is held weakly, so this stored step
        // does not keep alive a message that has since been parsed away; the event is then simply
        // not sent.
        actions.emplace_back([this, weak = std::weak_ptr(message)] {
            SetLoadingScreen();
            if (const auto shown = weak.lock())
                m_playerComm->SendAnalyticsEvent(shown->GetMessageAnalytics("message_acted", "none"));
        });
        ListenForLoaded(true);
        if (buttons.size() > 1 && (message->HasSurvey || message->HasURL())) {
            m_surveyLabel->SetText("INBOX/" + buttons[1].label);
            m_surveyClaimBtn->GetSceneObject()->SetActive(true);
            // GetButtonData puts the claim second for surveys and links, so index 1 is the claim
            // here.
            m_surveyBtnPress = buttons[1].action;
            if (message->HasSurvey) {
                const auto survey = message->Survey();
                // The reward of a survey can be claimed at once only if the survey was opened or
                // has a completion time; otherwise the main button must be pressed first.
                m_surveyClaimBtn->SetInteractable(message->surveyOpened || (survey && survey->CompletionTime));
            }
        }
    }
    m_buttonLabel->SetText("INBOX/" + buttons[0].label);
    // Buttons without an action are left out of the list, since calling an empty std::function
    // throws.
    if (buttons[0].action) actions.push_back(buttons[0].action);
    if (buttons[0].closesMessage) {
        actions.emplace_back([this] {
            if (m_onBackPress) m_onBackPress();
        });
    }
    // The list is copied into the closure, as the local one ends with this method. A "close"
    // button without rewards runs two steps: its own action, then the way back to the list.
    m_actionBtnPress = [actions] {
        for (const auto& action : actions) {
            action();
        }
    };
    // Needed because a successful claim or a schedule that ran out on the previous message leaves
    // this button disabled.
    m_actionBtn->SetInteractable(true);
}

void MessageView::SetupRewards(const MessageData& message) {
    const auto rewards = message.Rewards();
    m_rewardContainer->GetSceneObject()->SetActive(!rewards.empty());
    if (rewards.empty()) return;
    // Switches off the slots of the previous message, which may have had more rewards than this
    // one.
    for (const Ref<RewardView>& slot : m_rewards) {
        slot->GetSceneObject()->SetActive(false);
    }
    // Rewards beyond the number of slots are not shown: with three slots and five rewards, the
    // first three appear.
    for (std::size_t index = 0; index < rewards.size() && index < m_rewards.size(); ++index) {
        m_rewards[index]->GetSceneObject()->SetActive(true);
        m_rewards[index]->Setup(rewards[index], *m_playerComm);
    }
}

Vector2 MessageView::GetRewardPosition(int index) const {
    if (m_rewards.empty()) return GetTransform()->Position2D();
    // An index outside the slots falls back to the first: with three slots, both 5 and -1 give
    // slot 0. Without slots, the view's own position is used.
    const std::size_t slot = index >= 0 && static_cast<std::size_t>(index) < m_rewards.size() ? index : 0;
    return m_rewards[slot]->GetTransform()->Position2D();
}

void MessageView::LoadPicture(std::shared_ptr<MessageData> message) {
    // The image stays hidden behind the spinner until ShowPicture is called back.
    m_image->SetEnabled(false);
    m_spinner->SetActive(true);
    m_playerComm->LoadAssets(message, {this, &MessageView::ShowPicture});
}

// Only while the inbox is still open on this message.
void MessageView::ShowPicture(bool loaded, const std::string& path) {
    if (!PopupHost::IsOpen<SettingsPopup>() || !GetSceneObject()->IsActiveInHierarchy()) return;
    if (!loaded || path.empty()) {
        m_image->SetSprite(m_defaultImage);
    } else if (const std::optional<std::string> bytes = Files::TryRead(path)) {
        if (std::unique_ptr<Texture> texture = Texture::Decode(*bytes)) {
            // The old sprite is replaced before the old texture is, so no sprite outlives the
            // texture it was made from.
            m_sprite = std::make_unique<Sprite>(texture.get());
            m_texture = std::move(texture);
            m_image->SetSprite(m_sprite.get());
        } else {
            m_image->SetSprite(m_defaultImage);
        }
    }
    m_image->SetEnabled(true);
    m_spinner->SetActive(false);
}

void MessageView::SetLoadingScreen() {
    m_loading->SetActive(true);
}

// An action that closes, reads or was stopped offline leaves nothing to wait for.
void MessageView::HideLoadingScreenWhenIdle() {
    if (!m_playerComm || !m_playerComm->IsActionUnderWay()) SetLoadingScreenOff();
}

void MessageView::SetLoadingScreenOff() {
    m_loading->SetActive(false);
}

void MessageView::SetLoadingOff(const PlayerCommEndClaim& claim) {
    // After a success both buttons stay disabled, so the same reward is not claimed twice from
    // here; after a failure they open again for another try.
    m_actionBtn->SetInteractable(!claim.success);
    m_surveyClaimBtn->SetInteractable(!claim.success);
    m_loading->SetActive(false);
}

bool MessageView::IsTextArabic(std::string_view text) {
    // The ranges are Unicode code points, so the UTF-8 bytes must be decoded first. One Arabic
    // character anywhere is enough: a Latin text with a single U+0633 is aligned right, while
    // Hebrew, such as U+05D0, stays left.
    for (const char32_t letter : Utf8::Decode(text)) {
        if ((letter >= 0x0600 && letter <= 0x06FF) || (letter >= 0x0750 && letter <= 0x077F) ||
            (letter >= 0xFB50 && letter <= 0xFC3F) || (letter >= 0xFE70 && letter <= 0xFEFC)) {
            return true;
        }
    }
    return false;
}

void MessageView::SetTimer(std::optional<std::int64_t> scheduleEnd) {
    // Ends the previous message's countdown, which would otherwise go on beside the new one. It
    // stops all of this view's routines, so one started earlier for another purpose would end here
    // as well.
    StopAllRoutines();
    m_schedule.reset();
    if (!scheduleEnd) {
        m_timer->GetTransform()->Parent()->GetSceneObject()->SetActive(false);
        return;
    }
    m_timer->GetTransform()->Parent()->GetSceneObject()->SetActive(true);
    m_schedule = scheduleEnd;
    // Fills in the time at once instead of after the first second. m_schedule must be set by now,
    // as Tick does nothing without it.
    Tick();
    StartRoutine(TaskOf([this]() -> Routine {
        while (m_schedule) {
            co_await RealSeconds(1);
            Tick();
        }
    }));
}

void MessageView::Tick() {
    if (!m_schedule) return;
    const TimeSpan left = MessageData::TimeLeft(*m_schedule);
    m_timer->SetText(MetaUtils::ParseTime(left));
    // Strictly below zero: at exactly zero the buttons still work. Clearing the schedule also ends
    // the loop in SetTimer, so the last text stays.
    if (left < TimeSpan::Zero()) {
        m_schedule.reset();
        m_actionBtn->SetInteractable(false);
        m_surveyClaimBtn->SetInteractable(false);
    }
}
