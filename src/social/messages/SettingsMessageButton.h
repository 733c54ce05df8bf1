#pragma once

#include <memory>
#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

class Button;
class Image;
class Label;
class MessageData;
class Sprite;
namespace Kestrom {
class Localizer;
}

// One message in the inbox's list: its title, its kind, whether it is read or holds a gift, and its time left.
class SettingsMessageButton : public Behaviour {
    DESCRIBED(SettingsMessageButton, Behaviour)

public:
    static constexpr int TitleLength = 30;

    void Init(std::shared_ptr<MessageData> message, Kestrom::Localizer& localizer, Ref<Sprite> icon,
              std::function<void(std::shared_ptr<MessageData>)> onPress);
    // Cut at the last space at or before the length, in UTF-16 units, with an ellipsis; shorter texts stay whole.
    static std::string TruncateAtWord(const std::string& text, int length);
    void SetBackground(bool read);

    std::shared_ptr<MessageData> Data;
    // Told of each entry whose countdown has run out.
    static Signal<Ref<SettingsMessageButton>>& OnTimerEnd();

private:
    void OnDestroy() override;
    void Tick();
    void ShowTitle(const std::string& title);

    Ref<Label> m_title;
    Ref<Image> m_icon;
    Ref<Button> m_button;
    Ref<Image> m_background;
    Ref<Sprite> m_unreadMessage;
    Ref<Sprite> m_readMessage;
    Ref<SceneObject> m_gift;
    Ref<Label> m_timer;
    Color m_readTextColor = Color::FromRgb(0x8B7570);
    std::optional<std::int64_t> m_schedule;
};
