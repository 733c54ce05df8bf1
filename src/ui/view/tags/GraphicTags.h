#pragma once

#include "engine/base/Color.h"
#include "ui/view/ContentTag.h"

// The tags that change the graphic on their object.

// A float: the alpha.
class AlphaTag : public ContentTag {
    DESCRIBED(AlphaTag, ContentTag)

public:
    void SetContent(const ContentValue& value) override;

protected:
    void OnAwake() override;
    void SetAlpha(float alpha);

private:
    bool m_multiplyWithInitialValue = false;
    float m_initialAlpha = 1;
};

// A flag: one of two alphas.
class AlphaToggleTag : public AlphaTag {
    DESCRIBED(AlphaToggleTag, AlphaTag)

public:
    void SetContent(const ContentValue& value) override;

private:
    float m_trueAlpha = 1;
    float m_falseAlpha = 1;
};

// A colour.
class ColorTag : public ContentTag {
    DESCRIBED(ColorTag, ContentTag)

public:
    void SetContent(const ContentValue& value) override;
};

// A flag: one of two colours.
class ColorToggleTag : public ContentTag {
    DESCRIBED(ColorToggleTag, ContentTag)

public:
    void SetContent(const ContentValue& value) override;

private:
    Color m_trueColor = Color::White;
    Color m_falseColor = Color::White;
};

// A float: the image's fill amount.
class FillTag : public ContentTag {
    DESCRIBED(FillTag, ContentTag)

public:
    void SetContent(const ContentValue& value) override;
};

// A material; anything else brings back the default one.
class MaterialTag : public ContentTag {
    DESCRIBED(MaterialTag, ContentTag)

public:
    void SetContent(const ContentValue& value) override;
};

// A sprite.
class SpriteTag : public ContentTag {
    DESCRIBED(SpriteTag, ContentTag)

public:
    void SetContent(const ContentValue& value) override;

private:
    bool m_setNativeSize = false;
};

// A text or a number, shown as it is. On a localized label it is a text id.
class LabelTag : public ContentTag {
    DESCRIBED(LabelTag, ContentTag)

public:
    void SetContent(const ContentValue& value) override;
};

// A text id. It also activates the label's object.
class LocalizedLabelTag : public ContentTag {
    DESCRIBED(LocalizedLabelTag, ContentTag)

public:
    void SetContent(const ContentValue& value) override;
};
