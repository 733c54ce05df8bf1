/*
 * Each tag reads the value from its view as one type and passes it to a component on its own
 * object. The toggles use a flag to pick one of two authored values. Reading through As throws for
 * any other type, while the label tags take whatever ToString can write. AlphaToggleTag inherits
 * the waking step and SetAlpha from AlphaTag, so both scale alike.
 */
#include "ui/view/tags/GraphicTags.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "ui/localization/labels/ILocalizedElement.h"

// Each lists the tag's name first, so that it can be authored as the bare name.

DESCRIBE(AlphaTag) {
    FIELDS(m_tag, m_multiplyWithInitialValue);
}

DESCRIBE(AlphaToggleTag) {
    FIELDS(m_tag, m_trueAlpha, m_falseAlpha);
}

DESCRIBE(ColorTag) {}

DESCRIBE(ColorToggleTag) {
    FIELDS(m_tag, m_trueColor, m_falseColor);
}

DESCRIBE(FillTag) {}

DESCRIBE(MaterialTag) {}

DESCRIBE(SpriteTag) {
    FIELDS(m_tag, m_setNativeSize);
}

DESCRIBE(LabelTag) {}

DESCRIBE(LocalizedLabelTag) {}

void AlphaTag::OnAwake() {
    // Taken once, before SetAlpha changes the graphic, so that later values scale the starting
    // alpha and not the last one set.
    m_initialAlpha = GetComponent<Graphic>()->Alpha();
}

void AlphaTag::SetAlpha(float alpha) {
    // With a starting alpha of 0.8, a value of 0.5 gives 0.4 when multiplied and 0.5 when not.
    GetComponent<Graphic>()->SetAlpha(m_multiplyWithInitialValue ? alpha * m_initialAlpha : alpha);
}

void AlphaTag::SetContent(const ContentValue& value) {
    // The stored type must be exactly float: an int 1 or a double 0.5 in the table throws.
    SetAlpha(value.As<float>());
}

void AlphaToggleTag::SetContent(const ContentValue& value) {
    // The chosen alpha is still multiplied by the starting one if that option is on.
    SetAlpha(value.As<bool>() ? m_trueAlpha : m_falseAlpha);
}

void ColorTag::SetContent(const ContentValue& value) {
    GetComponent<Graphic>()->SetColor(value.As<Color>());
}

void ColorToggleTag::SetContent(const ContentValue& value) {
    GetComponent<Graphic>()->SetColor(value.As<bool>() ? m_trueColor : m_falseColor);
}

void FillTag::SetContent(const ContentValue& value) {
    GetComponent<Image>()->SetFillAmount(value.As<float>());
}

void MaterialTag::SetContent(const ContentValue& value) {
    // AsObject is empty for a value that is not an object, so a text or number here does not throw
    // as value.As would.
    GetComponent<Graphic>()->SetMaterial(value.AsObject().As<Material>());
}

void SpriteTag::SetContent(const ContentValue& value) {
    const Ref<Image> image = GetComponent<Image>();
    image->SetSprite(value.As<Ref<Sprite>>());
    // Comes after SetSprite, because the native size is that of the sprite.
    if (m_setNativeSize) {
        image->SetNativeSize();
    }
}

void LabelTag::SetContent(const ContentValue& value) {
    // The localized element is tried first, as an object may carry both, and the text must then go
    // in as an id.
    if (const Ref<ILocalizedElement> localized = GetComponent<ILocalizedElement>()) {
        localized->SetText(value.ToString());
    } else if (const Ref<Label> label = GetComponent<Label>()) {
        label->SetText(value.ToString());
    }
}

void LocalizedLabelTag::SetContent(const ContentValue& value) {
    if (const Ref<ILocalizedElement> label = GetComponent<ILocalizedElement>()) {
        // Activation depends on the localized element: without one, the object stays as it was.
        GetSceneObject()->SetActive(true);
        label->SetText(value.ToString());
    }
}
