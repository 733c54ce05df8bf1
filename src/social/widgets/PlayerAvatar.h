#pragma once

#include "social/widgets/DynamicContent.h"

class FrameBadge;

// The badge of the nearest player avatar among its parents, on the FrameBadge beside it.
class PlayerAvatar : public DynamicContent<IPlayerAvatar> {
    DESCRIBED(PlayerAvatar, DynamicContent<IPlayerAvatar>)

public:
    void Initialize() override;
    void UpdateContent() override;

private:
    Ref<FrameBadge> m_badge;
};
