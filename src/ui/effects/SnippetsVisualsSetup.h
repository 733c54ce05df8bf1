#pragma once

#include "ui/effects/SnippetVisualsController.h"

class UISnippetBubble;
class UISnippetImage;

// On the root of a map picture: hands its settings to every SnippetVisualsController beneath it.
class SnippetsVisualsSetup : public Behaviour, public SnippetRevealSettings {
    DESCRIBED(SnippetsVisualsSetup, Behaviour)

public:
    void Init();
    // Hidden ones too.
    std::vector<Ref<UISnippetImage>> SnippetImages() const;
    std::vector<Ref<UISnippetBubble>> SnippetBubbles() const;
};
