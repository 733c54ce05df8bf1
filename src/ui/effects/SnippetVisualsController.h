#pragma once

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/async/Task.h"
#include "engine/base/Color.h"

class ClipPlayer;
class Image;
class Material;

// How all the snippets of a map are revealed. Durations are in game seconds.
struct SnippetRevealSettings {
    Ref<SceneObject> UnlockParticles;
    Ref<Material> DefaultMaterial;
    // Goes from the silhouette to the picture as its "_Reveal" goes from 0 to 1.
    Ref<Material> RevealMaterial;
    float AlphaFadeInDuration = 1.5f;
    float ColorFadeOutDuration = 1.5f;
    Color SilhouetteColor;
};

// Reveals the map picture beside it: its silhouette fades in, and then takes colour with a bounce and particles.
class SnippetVisualsController : public SceneBehaviour {
    DESCRIBED(SnippetVisualsController, SceneBehaviour)

public:
    void Init(const SnippetRevealSettings& settings);
    // The state before the fade-in.
    void ResetAlpha();
    // Nothing happens a second time.
    void RevealSnippetFadeIn();
    const SnippetRevealSettings& Settings() const { return m_settings; }

private:
    Routine Reveal();

    // With the clip "RevealSnippet"; unless set, the one beside it.
    Ref<ClipPlayer> m_scaleAnimation;
    Ref<Image> m_image;
    SnippetRevealSettings m_settings;
    bool m_revealed = false;
};
