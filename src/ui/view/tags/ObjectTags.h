#pragma once

#include "ui/view/ContentTag.h"
#include "ui/widgets/SizeFill.h"

// The tags that change their object as a whole.

// A float: the alpha of the canvas group.
class CanvasGroupAlphaTag : public ContentTag {
    DESCRIBED(CanvasGroupAlphaTag, ContentTag)

public:
    void SetContent(const ContentValue& value) override;
};

// A flag: whether the button and the canvas group can be used.
class InteractableTag : public ContentTag {
    DESCRIBED(InteractableTag, ContentTag)

public:
    void SetContent(const ContentValue& value) override;
};

// A float from 0 to 1: that part of the length that the rectangle woke with.
class ProgressBarTag : public ContentTag {
    DESCRIBED(ProgressBarTag, ContentTag)

public:
    void SetContent(const ContentValue& value) override;

private:
    void OnAwake() override;

    SizeFill::Direction m_direction = SizeFill::Direction::Horizontal;
    Vector2 m_fullSize{0};
};

// A Vector3: the local scale.
class ScaleTag : public ContentTag {
    DESCRIBED(ScaleTag, ContentTag)

public:
    void SetContent(const ContentValue& value) override;
};

// A flag: whether the object is active.
class VisibilityTag : public ContentTag {
    DESCRIBED(VisibilityTag, ContentTag)

public:
    void SetContent(const ContentValue& value) override;

private:
    bool m_isInverted = false;
};
