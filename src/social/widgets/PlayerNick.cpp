/*
 * Writes the provider's nick into the Label required on the same object.
 */
#include "social/widgets/PlayerNick.h"

#include "engine/ui/text/Label.h"

DESCRIBE(PlayerNick) {}

void PlayerNick::Initialize() {
    m_nick = GetComponentOrThrow<Label>(false);
}

void PlayerNick::UpdateContent() {
    m_nick->SetText(Provider->Nick());
}
