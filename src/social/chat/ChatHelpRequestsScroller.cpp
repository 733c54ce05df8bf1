/*
 * Watches for life requests above the visible part of the chat and scrolls up to the nearest one
 * on demand. While enabled with a team, one routine looks again at a fixed interval and shows or
 * hides the button. A press stores the request found as the target and starts a second routine,
 * which moves the view a step per frame until the target is visible. Disabling resets the
 * lifetimes of both routines.
 */
#include "social/chat/ChatHelpRequestsScroller.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/scrolling/DynamicScrollRect.h"
#include "social/teams/TeamManager.h"

DESCRIBE(PaddockMeta::ChatHelpRequestsScroller) {
    FIELDS(m_chatTabMessages, m_dynamicScrollRect, m_scrollButton);
    INJECTS(m_teamManager);
    METHODS(ScrollToNextLifeRequest);
}

namespace PaddockMeta {
namespace {

constexpr double CheckSeconds = 0.3;
constexpr float FirstSpeed = 10;
constexpr float TopSpeed = 120;
constexpr float Slowing = 0.7f;
// Frames that the view glides on once the request is in sight.
constexpr int GlideFrames = 7;

} // namespace

void ChatHelpRequestsScroller::OnEnable() {
    m_scrollButton->SetActive(false);
    if (m_teamManager->HasTeam()) WatchAvailability().Start(m_watching);
}

void ChatHelpRequestsScroller::OnDisable() {
    m_watching.Reset();
    m_scrolling.Reset();
}

ChatTabMessages::Holder ChatHelpRequestsScroller::FindLifeRequestBeforeRow(const void* row) const {
    if (!row) return nullptr;
    const auto& messages = m_chatTabMessages->Messages();
    // Rows are matched by the address of their message. If the row is no longer in the list, the
    // walk starts from the end and covers all messages.
    const auto found = std::ranges::find(messages, row, &ChatTabMessages::Holder::get);
    const std::optional<std::string> own = m_teamManager->OwnTag();
    for (auto entry = found; entry != messages.begin();) {
        // Stepping back before reading leaves the row itself out and never touches end().
        --entry;
        const auto request = std::dynamic_pointer_cast<ChatTabMessages::LifeRequestMessageHolder>(*entry);
        if (!request) continue;
        const LifeRequest& asked = request->LifeRequest;
        // Skips the player's own requests and those already helped. Without an own tag this filter
        // is off.
        if (own && (asked.playerTag == *own || asked.HasHelped(*own))) continue;
        return *entry;
    }
    return nullptr;
}

Routine ChatHelpRequestsScroller::WatchAvailability() {
    while (true) {
        const DynamicScrollRect::RowContainer* top = m_dynamicScrollRect->TopElement();
        m_scrollButton->SetActive(top && FindLifeRequestBeforeRow(top->Reference));
        co_await Seconds(CheckSeconds);
    }
}

void ChatHelpRequestsScroller::ScrollToNextLifeRequest() {
    if (const DynamicScrollRect::RowContainer* top = m_dynamicScrollRect->TopElement()) {
        m_scrollTarget = FindLifeRequestBeforeRow(top->Reference);
    }
    // With a null target nothing new starts, and a glide still searching ends at its next check.
    if (!m_scrollTarget) return;
    m_dynamicScrollRect->StopMovement();
    // Ends an earlier glide first, so that two never move the view at once.
    m_scrolling.Reset();
    Glide().Start(m_scrolling);
}

Routine ChatHelpRequestsScroller::Glide() {
    float speed = FirstSpeed;
    m_dynamicScrollRect->MoveUp(speed);
    // The step doubles up to the cap: 10, 20, 40, 80, then 120.
    speed = std::min(2 * speed, TopSpeed);
    co_await NextFrame();
    while (true) {
        const auto& messages = m_chatTabMessages->Messages();
        // The list can change between frames, so the target is looked up again; once it is gone
        // the glide ends.
        if (std::ranges::find(messages, m_scrollTarget) == messages.end()) m_scrollTarget = nullptr;
        if (m_scrollTarget && m_dynamicScrollRect->IsMessageVisible(m_scrollTarget.get())) break;
        // With the first message in view there is nothing further up to reach.
        if (!m_scrollTarget || messages.empty() || m_dynamicScrollRect->IsMessageVisible(messages.front().get())) {
            co_return;
        }
        m_dynamicScrollRect->MoveUp(speed);
        speed = std::min(2 * speed, TopSpeed);
        co_await NextFrame();
    }
    for (int frame = 0; frame <= GlideFrames; ++frame) {
        m_dynamicScrollRect->MoveUp(speed);
        // From 120 the steps shrink to 84, 58.8 and so on, about 9.9 in the last.
        speed *= Slowing;
        co_await NextFrame();
    }
}

} // namespace PaddockMeta
