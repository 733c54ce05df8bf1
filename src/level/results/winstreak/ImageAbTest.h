#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class IWinStreakManager;
class Sprite;

// Gives the image beside it the first sprite when the win streak is shown as stages, and the second otherwise.
class ImageAbTest : public Behaviour {
    DESCRIBED(ImageAbTest, Behaviour)

    void OnStart() override;

    std::vector<Ref<Sprite>> m_sprites;
    InjectOptional<IWinStreakManager> m_winStreakManager;
};
