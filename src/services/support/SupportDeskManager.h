#pragma once

#include <optional>
#include <string>

#include "engine/async/ReactiveValue.h"
#include "engine/base/Object.h"
#include "engine/reflect/Described.h"

// The help centre and the player's tickets. TODO(support): there is no help centre to open, so no agent answers.
class SupportDeskManager : public Object {
    DESCRIBED(SupportDeskManager, Object)

public:
    // The customer id goes with the next ticket. Opening it counts as reading every answer.
    void ShowHelpCenter(const std::string& customerId);
    // True while an agent's answer is unread.
    const ReactiveValue<bool>& MessageReceived() const { return m_messageReceived; }

private:
    ReactiveValue<bool> m_messageReceived{false};
    std::optional<std::string> m_customerId;
};
