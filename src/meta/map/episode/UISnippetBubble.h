#pragma once

#include "engine/scene/Behaviour.h"

class Label;
class LocalizedRichText;

// Stands for a snippet that is still to be earned, and tells at which level that will be.
class UISnippetBubble : public Behaviour {
    DESCRIBED(UISnippetBubble, Behaviour)

public:
    const std::string& Id() const { return m_id; }
    void SetLabels(int number, int unlockLevel);
    void OnClick();
    void PlaySound();

private:
    std::string m_id;
    Ref<Label> m_numberText;
    Ref<LocalizedRichText> m_tooltipText;
};
