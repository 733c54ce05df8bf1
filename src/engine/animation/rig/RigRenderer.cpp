/*
 * Ties a rig player to a scene object: it makes the player on first use, lets time pass for it,
 * draws it and passes its call events on to the object. Once made, the player holds the playing
 * state, and SetRig sets it aside so that the next use builds another.
 */
#include "engine/animation/rig/RigRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(RigRenderer) {
    FIELDS(m_rig, m_loop, m_timeScale, m_color, m_unscaled);
    FIELD(m_skin).Names("skin");
    FIELD(m_animation).Animation();
}

void RigRenderer::OnAwake() {
    Super::OnAwake();
    JoinAnimationLoop(*this, Stage::Posing);
}

void RigRenderer::SetRig(Ref<Rig> rig) {
    m_rig = std::move(rig);
    // A name survives only if the new rig knows it, as the next player starts from these.
    m_skin = m_rig && m_rig->FindSkin(m_skin) ? m_skin : "";
    m_animation = m_rig && m_rig->FindAnimation(m_animation) ? m_animation : "";
    if (m_player) {
        m_formerPlayers.push_back(std::move(m_player));
    }
}

RigPlayer& RigRenderer::Player() const {
    if (m_player) {
        return *m_player;
    }
    // Needs a rig, since the player's constructor dereferences it.
    m_player = std::make_unique<RigPlayer>(m_rig);
    m_player->SetTimeScale(m_timeScale);
    m_player->Event.Add(this, [this](TrackEntry&, const TimedEvent& event) { CallMethodOf(event); });
    if (!m_skin.empty()) {
        m_player->SetSkin(m_skin);
    }
    if (!m_animation.empty()) {
        m_player->SetAnimation(0, m_animation, m_loop);
    }
    return *m_player;
}

TrackEntryPtr RigRenderer::Play(std::string_view animation, bool loop) {
    const TrackEntryPtr entry = Player().SetAnimation(0, animation, loop);
    Player().Apply();
    return entry;
}

void RigRenderer::Animate(float seconds) {
    // Done before the update, so a player that a listener replaces during it lives until the next
    // call.
    m_formerPlayers.clear();
    if (m_rig) {
        Player().Update(seconds);
    }
}

void RigRenderer::CallMethodOf(const TimedEvent& event) const {
    if (event.isCall && !EventCall::Send(*GetSceneObject(), event)) {
        EventCall::ReportUnheard(*GetSceneObject(), event);
    }
}

Vector2 RigRenderer::WorldPositionOf(const RigBone& bone) const {
    return LocalToWorld().TransformPoint(bone.Position());
}

void RigRenderer::PinInWorld(RigBone& bone, Vector2 position) const {
    // The pin is held in the rig's space, so the bone moves along when the object does; pin it
    // again to keep its world position.
    bone.Pin(LocalToWorld().Inverse().TransformPoint(position));
    Player().Apply();
}

Rect RigRenderer::Bounds() const {
    const Rect local = m_rig ? Player().Bounds() : Rect{};
    const Matrix toWorld = LocalToWorld();
    Rect bounds = Rect::FromCenter(toWorld.TransformPoint(local.Min()), {0, 0});
    for (const Vector2 corner : {Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        bounds = bounds.Including(toWorld.TransformPoint(local.PointAt(corner)));
    }
    return bounds;
}

void RigRenderer::Draw(DrawList& list) {
    if (m_rig) {
        Player().Draw(list, m_color);
    }
}
