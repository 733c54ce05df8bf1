/*
 * Runs a particle effect from emission to the end of its last particle. Each late frame goes
 * through Advance, which moves the live particles and then lets RunEmitter work out how many are
 * due by time, burst and distance; these all end in Spawn. FinishIfDone comes last, so it sees the
 * particles that died in the same frame. Draw and Bounds read the particles and change none, and
 * both place them through ParticlesToWorld.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Extent.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace {

constexpr Vector2 EarthGravity{0, -9.81f};
constexpr Rect PlainSquare{-0.1f, -0.1f, 0.2f, 0.2f};
// Progress divides by the duration and RunEmitter takes a remainder by it, so a duration of 0 must
// not reach them.
constexpr float ShortestDuration = 0.01f;
constexpr float PrewarmStep = 0.05f;
constexpr float LongestPrewarm = 30;
constexpr float SwayRadiansPerSecond = 3;

// Measures the x axis alone, so an uneven scale counts by its width.
float ScaleOf(const Matrix& transform) {
    return Math::Length(transform.TransformVector(VectorRight));
}

// Takes the whole particles out of a running total.
int TakeWhole(float& owed) {
    // Of 2.7 owed, 2 are handed out and 0.7 stays for the next frame, so low rates still add up.
    const int whole = Math::FloorToInt(owed);
    owed -= whole;
    return whole;
}

// A lifetime of 0 counts as fully lived, which avoids dividing by it.
float LifeFraction(const Particle& particle) {
    return particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
}

} // namespace

DESCRIBE(ParticleBurst) {
    FIELDS(count, time);
}

DESCRIBE(ParticleSystem) {
    FIELDS(sprites, animate, additive, duration, loop, prewarm, playOnEnable, unscaledTime, delay, maxParticles, space,
           scaling, stopAction, emission, rate, rateOverDistance, bursts, radius, box, direction, spread, lifetime,
           speed, size, rotation, spin, color, colors, gravity, drag, sway, faceVelocity, sizeOverLife, alphaOverLife,
           colorOverLife);
    // Each shorthand replaces the whole list with a single entry; the burst falls at time 0.
    type.Shorthand("sprite", &Self::UseSprite).Shorthand("burst", &Self::UseBurst);
    type.Method("Play", &Self::PlayAll).Method("Stop", &Self::StopAll);
    METHODS(Emit);
}

ParticleSystem::ParticleSystem() : m_random(InstanceId()) {}

void ParticleSystem::Play(bool children) {
    for (const Ref<ParticleSystem>& system : Family(children))
        system->StartRun();
}

// The finish stays awaited, so Stopped still fires once the live particles have died.
void ParticleSystem::Stop(bool children) {
    for (const Ref<ParticleSystem>& system : Family(children))
        system->m_isRunning = false;
}

void ParticleSystem::Clear(bool children) {
    for (const Ref<ParticleSystem>& system : Family(children))
        system->m_particles.clear();
}

bool ParticleSystem::IsAlive(bool children) const {
    if (m_isRunning || !m_particles.empty()) return true;
    if (!children) return false;
    const auto family = Family(true);
    // Asking with false keeps each member from gathering a family of its own.
    return std::any_of(family.begin(), family.end(),
                       [](const ParticleSystem* system) { return system->IsAlive(false); });
}

// Works without a run, too. The limit is checked before each particle, so a large count fills the
// system up to maxParticles and the rest is dropped.
void ParticleSystem::Emit(int count) {
    const Matrix emitter = EmitterToWorld();
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i)
        Spawn(emitter, Vector2(0));
}

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0) return;
    // Moving comes first, so that particles born in this step are not aged by it.
    MoveParticles(seconds);
    if (m_isRunning) RunEmitter(seconds);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.startSize * (sizeOverLife.IsEmpty() ? 1 : sizeOverLife.Evaluate(LifeFraction(particle)));
}

Rect ParticleSystem::Bounds() const {
    Extent extent;
    for (const Particle& particle : m_particles) {
        const Sprite* sprite = SpriteOf(particle);
        // The diagonal covers the picture at any rotation, and abs keeps a negative size from
        // shrinking the bounds.
        const float reach = Math::Length(sprite ? sprite->Size() : PlainSquare.Size());
        extent.Add(particle.position, reach * std::abs(SizeOf(particle)) * particle.scale);
    }
    return Extent::Of(extent.ToRect(), ParticlesToWorld());
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) StartRun();
}

void ParticleSystem::OnDisable() {
    m_particles.clear();
    m_isRunning = false;
    // Disabling is not finishing: with this cleared, Stopped does not fire for the broken-off run.
    m_awaitsFinish = false;
}

void ParticleSystem::OnLateFrame() {
    Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    FinishIfDone();
}

void ParticleSystem::Draw(DrawList& list) {
    if (additive && !SharedMaterial()) list.SetMaterial(&Material::Default(BlendMode::Additive));
    const Matrix toWorld = ParticlesToWorld();
    for (const Particle& particle : m_particles) {
        const float life = LifeFraction(particle);
        Color tint = color * particle.startColor * colorOverLife.Evaluate(life);
        if (!alphaOverLife.IsEmpty()) tint.a *= Math::Clamp01(alphaOverLife.Evaluate(life));

        const float angle = particle.rotation + (faceVelocity ? Math::AngleOf(particle.velocity) : 0);
        // Direction and size share one vector, and its quarter turn gives the other axis. At 90
        // degrees and size 2 the columns are (0, 2) and (-2, 0).
        const Vector2 right = Math::Direction(angle) * (SizeOf(particle) * particle.scale);
        Matrix placement = Matrix::Translation({particle.position, 0});
        placement.columns[0] = {right.x, right.y, 0, 0};
        placement.columns[1] = {-right.y, right.x, 0, 0};
        list.SetTransform(toWorld * placement);
        if (const Sprite* sprite = SpriteOf(particle)) {
            list.AddSprite(*sprite, tint);
        } else {
            list.AddRect(nullptr, PlainSquare, {0, 0, 1, 1}, tint);
        }
    }
}

// The system itself comes first, even when it is disabled; others join only while active and
// enabled. The search may return this system again, hence the check against a second entry.
std::vector<Ref<ParticleSystem>> ParticleSystem::Family(bool children) const {
    std::vector<Ref<ParticleSystem>> family{const_cast<ParticleSystem*>(this)};
    if (!children) return family;
    for (const Ref<ParticleSystem>& system : GetSceneObject()->GetComponentsInChildren<ParticleSystem>()) {
        if (system != this && system->IsActiveAndEnabled()) family.push_back(system);
    }
    return family;
}

void ParticleSystem::StartRun() {
    if (m_isRunning) return;
    m_isRunning = true;
    m_awaitsFinish = true;
    // A delay of 2 starts the clock at -2, and nothing is emitted until it passes 0.
    m_time = -delay.Pick(m_random);
    m_owedByTime = 0;
    m_owedByDistance = 0;
    m_lastPosition.reset();
    if (!prewarm || !loop) return;
    // One longest lifetime is enough to fill a steady loop. The cap limits this to about 600 steps
    // in a single call, and m_isRunning must already be set, or Advance would emit nothing.
    const float seconds = std::min(lifetime.Largest(), LongestPrewarm);
    for (float passed = 0; passed < seconds; passed += PrewarmStep)
        Advance(PrewarmStep);
}

void ParticleSystem::MoveParticles(float seconds) {
    if (m_particles.empty()) return;
    // Gravity points down in the world however the object is turned.
    const float turn = space == Space::Local ? Math::AngleOf(LocalToWorld().TransformVector(VectorRight)) : 0;
    // Local velocities are turned with the object later, so gravity is turned back first. For an
    // object at 90 degrees, (0, -9.81) becomes (-9.81, 0), which points down again once drawn.
    const Vector2 pull = Math::Rotate(EarthGravity, -turn) * (gravity * seconds);
    // The exponential makes two half steps lose as much speed as one whole step, so drag does not
    // depend on the frame rate.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull * particle.scale) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        if (sway != 0) {
            // Sway shifts the position and leaves the velocity alone, so drag does not damp it and
            // faceVelocity does not follow it.
            const float swing = std::sin(particle.age * SwayRadiansPerSecond + particle.phase * 2 * Math::Pi);
            particle.position.x += swing * sway * particle.scale * seconds;
        }
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
    const float length = std::max(duration, ShortestDuration);
    const float from = m_time;
    m_time += seconds;
    if (emission && m_time > 0) {
        // Leaves out the delay and, without a loop, the time past the end. From -0.2 to 0.3 gives
        // 0.3 seconds; from 0.9 to 1.4 with a duration of 1 gives 0.1.
        const float activeSeconds = (loop ? m_time : std::min(m_time, length)) - std::max(from, 0.f);
        m_owedByTime += rate.Pick(m_random, Progress()) * activeSeconds;
        Emit(TakeWhole(m_owedByTime));
        EmitBursts(from, m_time);
        EmitOverDistance();
    } else {
        // Forgetting the position keeps movement during a delay or a pause in emission from being
        // paid out later.
        m_lastPosition.reset();
    }
    if (m_time < length) return;
    m_isRunning = loop;
    m_time = std::fmod(m_time, length);
    // The step ran over the end, so bursts early in the new round are due as well. With a length
    // of 1, a step from 0.9 to 1.2 goes on to cover 0 to 0.2.
    if (loop && emission) EmitBursts(0, m_time);
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : bursts) {
        // The start is included and the end is not, so a burst on the border of two steps fires
        // once.
        if (burst.time >= from && burst.time < to) Emit(Math::RoundToInt(burst.count.Pick(m_random, Progress())));
    }
}

// Spread along the way since the last frame, so that a fast object leaves an even line.
void ParticleSystem::EmitOverDistance() {
    if (rateOverDistance.Largest() <= 0) {
        m_lastPosition.reset();
        return;
    }
    const Matrix emitter = EmitterToWorld();
    const Vector2 position(emitter.Position());
    // Points from the present place to the last one; with no last place it is zero and nothing is
    // gained.
    const Vector2 back = m_lastPosition.value_or(position) - position;
    m_lastPosition = position;
    const float gained = Math::Length(back) * rateOverDistance.Pick(m_random, Progress());
    m_owedByDistance += gained;
    const int count = TakeWhole(m_owedByDistance);
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
        // What is still owed tells how far back the newest particle belongs. With 0.5 owed and 4
        // gained, 4 particles land at 0.125, 0.375, 0.625 and 0.875 of the way back. If nothing
        // was gained, less than one is owed and the loop does not run.
        Spawn(emitter, back * ((m_owedByDistance + i) / gained));
    }
}

void ParticleSystem::Spawn(const Matrix& emitter, Vector2 shift) {
    const float progress = Progress();
    const Vector2 heading = Math::Direction(direction + m_random.Range(-spread / 2, spread / 2));
    const Vector2 inBox = box * Vector2{m_random.Range(-0.5f, 0.5f), m_random.Range(-0.5f, 0.5f)};
    const float areaScale = scaling == Scaling::Shape ? ScaleOf(LocalToWorld()) : 1;

    Particle particle;
    // The square root spreads particles evenly over the disc: a draw of 0.25 lands at half the
    // radius, within which a quarter of the area lies. Using the heading here makes them fly away
    // from the centre.
    particle.position = (inBox + heading * (radius * std::sqrt(m_random.Value()))) * areaScale;
    particle.velocity = heading * speed.Pick(m_random, progress);
    particle.rotation = rotation.Pick(m_random, progress);
    particle.spin = spin.Pick(m_random, progress);
    particle.startSize = size.Pick(m_random, progress);
    particle.lifetime = lifetime.Pick(m_random, progress);
    particle.spriteIndex = m_random.Range(0, static_cast<int>(sprites.size()));
    particle.phase = m_random.Value();
    if (!colors.empty()) particle.startColor = colors[m_random.Range(0, static_cast<int>(colors.size()))];
    // A world particle takes on the emitter's place, turn and scale once, at birth. A local one
    // gets them at drawing, so shift is not used for it. With faceVelocity the angle comes from
    // the world velocity, which already holds the turn.
    if (space == Space::World) {
        particle.position = emitter.TransformPoint(particle.position) + shift;
        particle.velocity = emitter.TransformVector(particle.velocity);
        particle.scale = ScaleOf(emitter);
        if (!faceVelocity) particle.rotation += Math::AngleOf(emitter.TransformVector(VectorRight));
    }
    m_particles.push_back(particle);
}

void ParticleSystem::FinishIfDone() {
    // A stop action affects the whole object, so it waits for the family; otherwise this system's
    // own end is enough.
    if (!m_awaitsFinish || IsAlive(stopAction != StopAction::None)) return;
    // Cleared before the signal, so that a listener who calls Play can set it again for the new
    // run.
    m_awaitsFinish = false;
    Stopped();
    // A listener may have destroyed this system.
    if (!Exists()) return;
    if (stopAction == StopAction::Deactivate) GetSceneObject()->SetActive(false);
    if (stopAction == StopAction::Destroy) Destroy(GetSceneObject());
}

float ParticleSystem::Progress() const {
    return Math::Clamp01(m_time / std::max(duration, ShortestDuration));
}

Matrix ParticleSystem::EmitterToWorld() const {
    const Matrix toWorld = LocalToWorld();
    if (scaling == Scaling::Hierarchy) return toWorld;
    const Vector3 scale = scaling == Scaling::Local ? GetTransform()->LocalScale() : Vector3(1);
    // Rebuilt without the inherited scale: Local keeps the object's own, and Shape uses 1 because
    // Spawn scales the birth area itself.
    return Matrix::Compose(toWorld.Position(), {0, 0, GetTransform()->Rotation()}, scale);
}

Matrix ParticleSystem::ParticlesToWorld() const {
    return space == Space::World ? Matrix() : EmitterToWorld();
}

const Sprite* ParticleSystem::SpriteOf(const Particle& particle) const {
    if (sprites.empty()) return nullptr;
    const int count = static_cast<int>(sprites.size());
    const int index = animate ? Math::FloorToInt(LifeFraction(particle) * count) : particle.spriteIndex;
    // With 4 sprites, a life of 0.6 shows index 2, and a life of 1 would give 4, so it is held at
    // 3. The clamp also covers a list that was shortened after the particle's birth.
    return sprites[Math::Clamp(index, 0, count - 1)];
}
