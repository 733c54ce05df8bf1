#pragma once

#include "ui/popups/Popup.h"

class Label;
class RectTransform;
class TextAsset;

// Scrolls the credits without end, as two copies that follow each other.
class CreditsPopup : public UI::Popup {
    DESCRIBED(CreditsPopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;
    // The distance between the copies.
    float TotalHeight() const;

private:
    void OnUpdate() override;

    Ref<RectTransform> m_credits;
    Ref<Label> m_creditsText;
    Ref<TextAsset> m_source;
    // Units a second.
    float m_speed = 0;
    Ref<RectTransform> m_secondCopy;
};
