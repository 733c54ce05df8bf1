#pragma once

#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"

class BubbleGumComponent;
class GameManager;
class LevelObject;

class IInBubbleGum {
public:
    virtual ~IInBubbleGum() = default;
    // Empty while it is free.
    virtual Ref<BubbleGumComponent> Bubble() const = 0;
    virtual void PutInside(Ref<BubbleGumComponent> bubble) = 0;
    virtual void Release() = 0;
};

// Lets an object know the bubble gum that it sits in.
class InBubbleComponent : public LevelObjectComponent, public IInBubbleGum {
    DESCRIBED(InBubbleComponent, LevelObjectComponent)

public:
    // The bubble gum that holds that object, if any.
    static Ref<BubbleGumComponent> BubbleOf(const LevelObject& object);

    Ref<BubbleGumComponent> Bubble() const override { return m_bubbleGumComponent; }
    void PutInside(Ref<BubbleGumComponent> bubble) override { m_bubbleGumComponent = std::move(bubble); }
    void Release() override;

private:
    Inject<GameManager> m_gameManager;
    Ref<BubbleGumComponent> m_bubbleGumComponent;
};
