#pragma once

#include "engine/base/Gradient.h"
#include "engine/base/Signal.h"
#include "engine/reflect/Enum.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleValue.h"

#include <optional>

class Sprite;

// One live particle, in its system's space.
struct Particle {
    Vector2 position{0};
    Vector2 velocity{0};
    float rotation = 0;
    float spin = 0;
    float startSize = 1;
    Color startColor;
    float age = 0;
    float lifetime = 1;
    int spriteIndex = 0;
    // The emitter's scale at its birth, for a particle in the world; otherwise 1.
    float scale = 1;
    // From 0 to 1; keeps neighbours from swaying in step.
    float phase = 0;
};

// Particles let out at once, so many seconds into each run of the system.
struct ParticleBurst {
    DESCRIBED(ParticleBurst)

    float time = 0;
    ParticleValue count = 10;
};

// Emits, moves and paints sprites. The settings are plain data and may be changed at any time; the particles live on
// whether or not anything is drawn. Its random numbers are its own, so effects never change how a game goes.
class ParticleSystem : public Renderer {
    DESCRIBED(ParticleSystem, Renderer)

public:
    // Local particles move with the object; world particles stay where they were born.
    enum class Space { Local, World };
    friend ENUM_NAMES(Space, Local, World)

        // Which scale applies: the world's, the object's own, or the world's to the birth area only.
        enum class Scaling {
            Hierarchy,
            Local,
            Shape
        };
    friend ENUM_NAMES(Scaling, Hierarchy, Local, Shape)

        // What happens to the object once its systems have stopped and their last particles have died.
        enum class StopAction {
            None,
            Deactivate,
            Destroy
        };
    friend ENUM_NAMES(StopAction, None, Deactivate, Destroy)

        ParticleSystem();

    // With `children` these reach every system on and below the object. Play starts a run unless one is going on;
    // neither it nor Stop touches live particles.
    void Play(bool children = true);
    void Stop(bool children = true);
    void Clear(bool children = true);
    // Whether there are particles, or more to come.
    bool IsAlive(bool children = true) const;
    bool IsPlaying() const { return IsAlive(false); }
    bool IsEmitting() const { return m_isRunning; }
    void Emit(int count);
    void Advance(float seconds);

    std::vector<Particle>& Particles() { return m_particles; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    float SizeOf(const Particle& particle) const;

    Rect Bounds() const override;

    Signal<> Stopped;

    // Each particle takes one at random, or with `animate` shows them all in turn. With none it is a small square.
    std::vector<Ref<Sprite>> sprites;
    bool animate = false;
    bool additive = false;

    float duration = 1;
    bool loop = false;
    // Starts a loop as if it had been running for a while.
    bool prewarm = false;
    bool playOnEnable = true;
    bool unscaledTime = false;
    ParticleValue delay = 0;
    int maxParticles = 200;
    Space space = Space::Local;
    Scaling scaling = Scaling::Hierarchy;
    StopAction stopAction = StopAction::None;

    bool emission = true;
    // Particles a second, and particles a unit that the object moves.
    ParticleValue rate = 0;
    ParticleValue rateOverDistance = 0;
    std::vector<ParticleBurst> bursts;

    // They are born in a disc of this radius, or in a box of this size, and head `spread` degrees around `direction`.
    float radius = 0;
    Vector2 box{0};
    float direction = 90;
    float spread = 360;
    ParticleValue lifetime = 1;
    ParticleValue speed = 0;
    // A multiple of the sprite's size.
    ParticleValue size = 1;
    ParticleValue rotation = 0;
    // Degrees a second.
    ParticleValue spin = 0;
    // Multiplies every particle's colour; each particle also takes one of `colors` at random.
    Color color;
    std::vector<Color> colors;

    // A multiple of the earth's.
    float gravity = 0;
    // The rate at which speed is lost, a second.
    float drag = 0;
    // Units a second of drift to and fro.
    float sway = 0;
    // Points the sprite's right side along its way.
    bool faceVelocity = false;
    Curve sizeOverLife;
    Curve alphaOverLife;
    Gradient colorOverLife;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Draw(DrawList& list) override;

private:
    void UseSprite(Ref<Sprite> sprite) { sprites = {std::move(sprite)}; }
    void UseBurst(ParticleValue count) { bursts = {{0, std::move(count)}}; }
    void PlayAll() { Play(); }
    void StopAll() { Stop(); }

    std::vector<Ref<ParticleSystem>> Family(bool children) const;
    void StartRun();
    void MoveParticles(float seconds);
    void RunEmitter(float seconds);
    void EmitBursts(float from, float to);
    void EmitOverDistance();
    void Spawn(const Matrix& emitter, Vector2 shift);
    void FinishIfDone();
    float Progress() const;
    Matrix EmitterToWorld() const;
    Matrix ParticlesToWorld() const;
    const Sprite* SpriteOf(const Particle& particle) const;

    std::vector<Particle> m_particles;
    RandomSource m_random;
    bool m_isRunning = false;
    bool m_awaitsFinish = false;
    // Into the run; below zero during the delay.
    float m_time = 0;
    float m_owedByTime = 0;
    float m_owedByDistance = 0;
    std::optional<Vector2> m_lastPosition;
};
