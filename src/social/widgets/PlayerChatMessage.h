#pragma once

#include "social/widgets/DynamicContent.h"

class Label;

// The words of the nearest chat text among its parents, as they were typed.
class PlayerChatMessage : public DynamicContent<IPlayerChatMessage> {
    DESCRIBED(PlayerChatMessage, DynamicContent<IPlayerChatMessage>)

public:
    void Initialize() override;
    void UpdateContent() override;

private:
    Ref<Label> m_message;
};
