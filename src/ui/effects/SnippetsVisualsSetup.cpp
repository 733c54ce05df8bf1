/*
 * Shares one set of reveal settings with the controllers below it by passing itself to each of
 * them. The getters search the children anew on every call, so nothing is cached and children
 * added later are found too.
 */
#include "ui/effects/SnippetsVisualsSetup.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SnippetsVisualsSetup) {
    FIELDS(RevealMaterial, AlphaFadeInDuration, ColorFadeOutDuration, SilhouetteColor);
    OPTIONAL_FIELDS(UnlockParticles, DefaultMaterial);
}

void SnippetsVisualsSetup::Init() {
    for (const auto& controller : GetComponentsInChildren<SnippetVisualsController>(Inactive::Include)) {
        controller->Init(*this);
    }
}

std::vector<Ref<UISnippetImage>> SnippetsVisualsSetup::SnippetImages() const {
    return GetComponentsInChildren<UISnippetImage>(Inactive::Include);
}

std::vector<Ref<UISnippetBubble>> SnippetsVisualsSetup::SnippetBubbles() const {
    return GetComponentsInChildren<UISnippetBubble>(Inactive::Include);
}
