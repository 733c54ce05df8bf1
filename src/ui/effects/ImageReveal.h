#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"

class ClipPlayer;

// Swaps a covered picture for its revealed form. With a clip player beside it, the clip's events do the swap by calling
// Reveal or RevealWithEffects.
class ImageReveal : public Behaviour {
    DESCRIBED(ImageReveal, Behaviour)

public:
    void Reveal();
    void RevealWithEffects(const std::string& audioEvent);
    // Gives the player, if there is one.
    Ref<ClipPlayer> RunAnimation(const std::string& audioEvent);
    // Ends half a real second after the reveal.
    Routine CoReveal(std::string audioEvent);

private:
    void OnAwake() override;
    void ShowRevealed(bool revealed);

    Ref<SceneObject> m_initialObject;
    Ref<SceneObject> m_revealedObject;
    Ref<SceneObject> m_particleObject;
};
