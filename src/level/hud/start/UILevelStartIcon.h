#pragma once

#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

#include <vector>

class BrewerManager;
class CanvasGroup;
class GenericSpriteMapping;
class Image;
class Transform;

// The picture of a booster that a level starts with.
class UILevelStartIcon : public Behaviour {
    DESCRIBED(UILevelStartIcon, Behaviour)

public:
    // Shows the brewer's booster.
    void Setup();
    // Pops up and fades; calls back as the fade starts.
    void Animate(Delegate<> onDoneCallback);

private:
    Routine PopAndFadeOut(Delegate<> onDoneCallback);

    Ref<Image> m_boosterIcon;
    Ref<CanvasGroup> m_canvasGroup;
    Inject<BrewerManager> m_brewerManager;
    Inject<GenericSpriteMapping> m_spriteMapping;
};

// The extra bird and the brewer's booster: one in the middle, or both side by side.
class UILevelStartIconContainer : public Behaviour {
    DESCRIBED(UILevelStartIconContainer, Behaviour)

public:
    void SetVisible(bool visible);
    void Setup(bool hasExtraBird, bool brewerActive);
    void MoveToCenter();

private:
    Ref<UILevelStartIcon> m_extraBird;
    Ref<UILevelStartIcon> m_booster;
    // The middle, the left and the right.
    std::vector<Ref<Transform>> m_iconSlots;
};
