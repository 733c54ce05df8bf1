#pragma once

#include "social/widgets/DynamicContent.h"

class Label;

// The nick of the nearest player among its parents, as the player wrote it.
class PlayerNick : public DynamicContent<IPlayerNick> {
    DESCRIBED(PlayerNick, DynamicContent<IPlayerNick>)

public:
    void Initialize() override;
    void UpdateContent() override;

private:
    Ref<Label> m_nick;
};
