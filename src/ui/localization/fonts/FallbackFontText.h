#pragma once

#include "engine/ui/text/Label.h"

// A label for what players write. It changes to the device's font for a text with anything beyond Latin letters.
class FallbackFontText : public Label {
    DESCRIBED(FallbackFontText, Label)

public:
    void SetText(std::string text);

private:
    Ref<Font> m_preferredFont;
};

// Gives the label beside it the device's font.
class SystemFont : public Behaviour {
    DESCRIBED(SystemFont, Behaviour)

    void OnAwake() override;
};
