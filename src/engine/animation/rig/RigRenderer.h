#pragma once

#include "engine/animation/AnimationLoop.h"
#include "engine/animation/rig/RigPlayer.h"
#include "engine/render/Renderer.h"

// Plays and paints a rig, in the world or, under a canvas, in the interface. Disabling it only hides it: the
// animation goes on for as long as the object is active.
class RigRenderer : public Renderer, public Animated {
    DESCRIBED(RigRenderer, Renderer)

public:
    const Ref<Rig>& GetRig() const { return m_rig; }
    // Starts afresh with another rig: the former player, its bones and its listeners are gone.
    void SetRig(Ref<Rig> rig);
    // Made on first use, with the authored skin and animation, so it is there even before the object wakes.
    RigPlayer& Player() const;

    // Shorthand for Player().SetAnimation on track 0, shown at once.
    TrackEntryPtr Play(std::string_view animation, bool loop = false);

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    Vector2 WorldPositionOf(const RigBone& bone) const;
    void PinInWorld(RigBone& bone, Vector2 position) const;

    Rect Bounds() const override;

protected:
    void OnAwake() override;
    void Draw(DrawList& list) override;

private:
    void Animate(float seconds) override;
    void CallMethodOf(const TimedEvent& event) const;

    Ref<Rig> m_rig;
    std::string m_skin;
    // What it plays until it is told otherwise.
    std::string m_animation;
    bool m_loop = true;
    float m_timeScale = 1;
    Color m_color;
    mutable std::unique_ptr<RigPlayer> m_player;
    // Players that were replaced, perhaps from inside their own update.
    std::vector<std::unique_ptr<RigPlayer>> m_formerPlayers;
};
