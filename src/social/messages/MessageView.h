#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/pointer/PointerEvent.h"

class Button;
class FrameBadge;
class IPlayerCommController;
class Image;
class Label;
class LocalizedRichText;
class MessageData;
class RectTransform;
class Sprite;
class Texture;
struct PlayerCommEndClaim;
namespace Skerry {
struct RewardContentElement;
}

// One reward of a message: an item with its amount, or an avatar's badge.
class RewardView : public Behaviour {
    DESCRIBED(RewardView, Behaviour)

public:
    void Setup(const Skerry::RewardContentElement& reward, IPlayerCommController& controller);

private:
    Ref<Image> m_icon;
    Ref<Label> m_amount;
    Ref<FrameBadge> m_badge;
};

// Opens the link of a message's text that the player taps.
class OpenHyperlink : public Behaviour, public IClickListener {
    DESCRIBED(OpenHyperlink, Behaviour)

public:
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnStart() override;

    Ref<Label> m_text;
};

// One message of the inbox: its title, body, picture, kind, rewards and time left, and up to two buttons: its own
// action, and a second that claims the rewards of a survey or of a link.
class MessageView : public Behaviour {
    DESCRIBED(MessageView, Behaviour)

public:
    void InitMessageView(std::shared_ptr<MessageData> message, Ref<Sprite> icon, Ref<IPlayerCommController> controller,
                         std::function<void()> onBackPress);
    void SetButtons(std::shared_ptr<MessageData> message, Ref<IPlayerCommController> controller);
    // Where the reward of that slot is, in the world; slot 0 for any other index.
    Vector2 GetRewardPosition(int index) const;
    void SetLoadingScreen();
    void SetLoadingScreenOff();
    void HideLoadingScreenWhenIdle();
    void SetLoadingOff(const PlayerCommEndClaim& claim);
    static bool IsTextArabic(std::string_view text);
    void SetTimer(std::optional<std::int64_t> scheduleEnd);

private:
    void OnAwake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SetTexts(const MessageData& message);
    void SetupRewards(const MessageData& message);
    void LoadPicture(std::shared_ptr<MessageData> message);
    void ShowPicture(bool loaded, const std::string& path);
    void Tick();
    void ListenForLoaded(bool listen);

    Ref<Button> m_backBtn;
    Ref<Label> m_title;
    Ref<Image> m_image;
    Ref<Label> m_body;
    Ref<Button> m_actionBtn;
    Ref<LocalizedRichText> m_buttonLabel;
    Ref<SceneObject> m_spinner;
    Ref<Sprite> m_defaultImage;
    Ref<Image> m_icon;
    Ref<Label> m_timer;
    Ref<SceneObject> m_holder;
    Ref<RectTransform> m_rewardContainer;
    Ref<Label> m_rewardBodyText;
    std::vector<Ref<RewardView>> m_rewards;
    Ref<Button> m_surveyClaimBtn;
    Ref<LocalizedRichText> m_surveyLabel;
    Ref<SceneObject> m_loading;

    std::function<void()> m_onBackPress;
    std::function<void()> m_actionBtnPress;
    std::function<void()> m_surveyBtnPress;
    std::unique_ptr<Texture> m_texture;
    std::unique_ptr<Sprite> m_sprite;
    std::optional<std::int64_t> m_schedule;
    Ref<IPlayerCommController> m_playerComm;
    bool m_listening = false;
};
