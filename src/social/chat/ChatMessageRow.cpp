#include "social/chat/ChatMessageRow.h"

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/device/Device.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "meta/economy/sprites/FrameBadge.h"
#include "social/chat/ChatMessages.h"
#include "social/teams/TeamMiniPopup.h"
#include "social/teams/TeamRecords.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(ChatMessageRow) {
    FIELDS(m_badge, m_nick, m_message, m_hoursMinutes, m_days);
    OPTIONAL_FIELDS(m_button);
}

namespace {

constexpr std::int64_t MillisecondsPerDay = 86'400'000;
constexpr std::int64_t MillisecondsPerMinute = 60'000;

} // namespace

void ChatMessageRow::Setup(const Member* member, const ChatMessage& message, Action report, Action block) {
    Avatar = message.Avatar;
    Nick = message.Nick;
    Message = message.Message;
    Id = message.Id;
    Timestamp = message.Timestamp;
    if (member) Level = member->playerLevel;
    PlayerMedalContainer = {};
    if (member) {
        for (const auto& [name, count] : member->medals)
            PlayerMedalContainer.SetMedalCount(name, count);
    }
    UpdateContent();

    if (!m_button) return;
    m_button->OnClick().ClearListeners();
    if (!report || !block || !member) return;
    const Member shown = *member;
    m_button->OnClick().Add(this, [this, shown, report, block] {
        if (const Ref<TeamMiniPopup> popup = PopupHost::ShowToolTip<TeamMiniPopup>(std::to_string(Id))) {
            popup->Setup(shown, TeamMiniPopup::Context::Chat, report, {}, {}, block, {});
        }
    });
}

void ChatMessageRow::SetMessageContent(const std::string& text) {
    Message = text;
    UpdateContent();
}

void ChatMessageRow::UpdateContent() {
    m_badge->SetPlayerBadge(Avatar);
    m_nick->SetText(Nick);
    m_message->SetText(Message);
    SetTime(Timestamp);
}

void ChatMessageRow::SetTime(std::int64_t time) {
    if (time == 0) {
        m_hoursMinutes->GetSceneObject()->SetActive(false);
        m_days->GetSceneObject()->SetActive(false);
        return;
    }
    const std::int64_t age = Time::UtcMilliseconds() - time;
    const std::int64_t days = age / MillisecondsPerDay;
    m_days->GetSceneObject()->SetActive(days > 0);
    m_hoursMinutes->GetSceneObject()->SetActive(days == 0 && age > -MillisecondsPerDay);
    if (days == 0) {
        const DateTime local =
            DateTime::FromUnixMilliseconds(time + Device::Current().Profile().utcOffsetMinutes * MillisecondsPerMinute);
        m_hoursMinutes->SetArgument("hours", Format("{0:D2}", local.Hour()));
        m_hoursMinutes->SetArgument("minutes", Format("{0:D2}", local.Minute()));
    } else {
        m_days->SetArgument("days", static_cast<int>(days));
    }
}
