/*
 * Copies the provider's message unchanged into the Label required on the same object.
 */
#include "social/widgets/PlayerChatMessage.h"

#include "engine/ui/text/Label.h"

DESCRIBE(PlayerChatMessage) {}

void PlayerChatMessage::Initialize() {
    m_message = GetComponentOrThrow<Label>(false);
}

void PlayerChatMessage::UpdateContent() {
    m_message->SetText(Provider->Message());
}
