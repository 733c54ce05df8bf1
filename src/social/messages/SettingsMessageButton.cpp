/*
 * Fills one inbox entry from its message and keeps its countdown running. Init sets the texts,
 * pictures and click handler once, then ticks every second if the message has a schedule. When the
 * time is up, the entry announces itself on a signal that all entries share, so a listener
 * subscribes once and learns from the argument which entry ended.
 */
#include "social/messages/SettingsMessageButton.h"

#include "core/util/runtime/DateTimeUtils.h"
#include "engine/async/Wait.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/layout/RightToLeftMirror.h"
#include "engine/ui/text/Label.h"
#include "social/messages/MessageData.h"
#include "ui/localization/Localizer.h"
#include "ui/localization/MetaUtils.h"
#include "ui/widgets/UIExtensions.h"

namespace {

PerRun<Signal<Ref<SettingsMessageButton>>> s_onTimerEnd;

} // namespace

DESCRIBE(SettingsMessageButton) {
    FIELDS(m_title, m_icon, m_button, m_background, m_unreadMessage, m_readMessage, m_gift, m_timer, m_readTextColor);
}

Signal<Ref<SettingsMessageButton>>& SettingsMessageButton::OnTimerEnd() {
    return *s_onTimerEnd;
}

void SettingsMessageButton::Init(std::shared_ptr<MessageData> message, Kestrom::Localizer& localizer, Ref<Sprite> icon,
                                 std::function<void(std::shared_ptr<MessageData>)> onPress) {
    Data = std::move(message);
    const std::string& language = localizer.CurrentLocale();
    bool isDefault = false;
    const std::string title = Data->GetTitle(language, isDefault);
    // The entry turns round as it is first shown, and would turn the title's side with it.
    if (const Ref<RightToLeftMirror> mirror = GetComponent<RightToLeftMirror>())
        mirror->Apply(RowLayout::IsRightToLeft());
    // Titles are cut when GetTitle flagged a default or when the locale is not an Asian one;
    // otherwise the full title waits for the font atlas. The title is captured by value because
    // that callback may run after Init has returned.
    if (isDefault || !localizer.IsAsian()) {
        ShowTitle(TruncateAtWord(title, TitleLength));
    } else {
        // A title in its own East Asian letters is shown whole, once the font holds them.
        localizer.EnsureFontAtlas(title).Subscribe(this, [this, title](bool) { ShowTitle(title); });
    }
    // Without an icon the image keeps the sprite it already has.
    if (icon) m_icon->SetSprite(icon);
    SetBackground(Data->read);
    m_gift->SetActive(Data->HasRewards());
    m_button->OnClick().Add(this, [this, onPress] { onPress(Data); });

    if (!Data->Schedule()) {
        // The label's parent is hidden, not just the label, so whatever else sits under that
        // parent goes with it.
        m_timer->GetTransform()->Parent()->GetSceneObject()->SetActive(false);
        return;
    }
    m_schedule = Data->Schedule()->End;
    // Called once directly, so that the label doesn't wait a second for its first text.
    Tick();
    After(this, RealSeconds(1), [this] { Every(this, RealSeconds(1), [this] { Tick(); }); });
}

void SettingsMessageButton::ShowTitle(const std::string& title) {
    m_title->SetText(title);
    UIExtensions::SetAlignement(m_title, title);
    // Needs Data, so Init must have set it before any title is shown.
    if (Data->read) m_title->SetColor(m_readTextColor);
}

void SettingsMessageButton::Tick() {
    if (!m_schedule) return;
    const TimeSpan left = MessageData::TimeLeft(*m_schedule);
    m_timer->SetText(MetaUtils::ParseTime(left));
    // Exactly zero still counts as running. Clearing the schedule before the signal makes later
    // ticks return at once, so the end is told only once.
    if (left < TimeSpan::Zero()) {
        m_schedule.reset();
        OnTimerEnd()(this);
    }
}

void SettingsMessageButton::SetBackground(bool read) {
    m_background->SetSprite(read ? m_readMessage : m_unreadMessage);
}

void SettingsMessageButton::OnDestroy() {
    m_button->OnClick().ClearListeners();
}

// Labels take Arabic in reading order and lay it out themselves, so it is cut at its end like any other text.
std::string SettingsMessageButton::TruncateAtWord(const std::string& text, int length) {
    const std::u16string units = Utf8::ToUtf16(text);
    if (static_cast<int>(units.size()) < length) return text;
    // With a length of 5, "Hello world" has its space at index 5 and becomes "Hello…", while
    // "Unbelievable" has none and becomes "Unbel…". A space at index 0 is passed over as well,
    // since cutting there would leave nothing but the ellipsis.
    const std::size_t space = units.rfind(u' ', static_cast<std::size_t>(length));
    const std::u16string cut = space == std::u16string::npos || space < 1
                                   ? units.substr(0, static_cast<std::size_t>(length))
                                   : units.substr(0, space);
    return Strings::Trim(Utf8::FromUtf16(cut)) + "\u2026";
}
