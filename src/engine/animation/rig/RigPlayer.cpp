/*
 * Poses a rig's bones and paints their sprites. While tracks play, the pose is reset and filled
 * from them, then PlaceBones turns it into matrices and alphas in the rig's space. Drawing and
 * measuring both go through CutoutOf, which works out a sprite's place from those matrices on
 * demand, so they show the bones as last placed.
 */
#include "engine/animation/rig/RigPlayer.h"

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace {

Matrix Placement(Vector2 position, float degrees, Vector2 scale) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    Matrix matrix;
    matrix.columns[0] = Vector4(cosine, sine, 0, 0) * scale.x;
    matrix.columns[1] = Vector4(-sine, cosine, 0, 0) * scale.y;
    matrix.columns[3] = Vector4(position, 0, 1);
    return matrix;
}

Rect PixelRect(const Sprite& sprite) {
    const Vector2 corner = -sprite.Pivot() * sprite.PixelSize();
    return Rect::FromMinMax(corner, corner + sprite.PixelSize());
}

} // namespace

// The rig must not be null. It is moved from only in the body, after the initialisers have read
// it; m_skin points into it, so m_rig has to keep it alive.
RigPlayer::RigPlayer(Ref<Rig> rig)
    : m_skin(&rig->Skins().front()), m_pose(rig->Bones().size()), m_bones(m_pose.size()) {
    m_rig = std::move(rig);
    SetToSetupPose();
}

void RigPlayer::Update(float seconds) {
    // Read before time passes, because Advance may end the last entry; the figure then goes back
    // to its setup pose once.
    const bool wasPlaying = HasEntries();
    Advance(seconds);
    if (wasPlaying && !HasEntries()) {
        return SetToSetupPose();
    }
    Apply();
}

void RigPlayer::Apply() {
    if (HasEntries()) {
        // The tracks mix onto what is there, so the values of the last frame have to go first.
        ResetPose();
        ApplyTo(m_pose);
    }
    PlaceBones();
}

void RigPlayer::SetToSetupPose() {
    ResetPose();
    PlaceBones();
}

void RigPlayer::ResetPose() {
    for (size_t bone = 0; bone < m_pose.size(); ++bone) {
        m_pose[bone] = {.alpha = m_rig->Bones()[bone].alpha};
    }
}

void RigPlayer::SetSkin(std::string_view name) {
    if (const Rig::Skin* skin = m_rig->FindSkin(name)) {
        m_skin = skin;
    } else {
        Log::Error(fmt::format("The rig \"{}\" has no skin \"{}\"", m_rig->Name(), name));
    }
}

Ref<RigBone> RigPlayer::FindBone(std::string_view name) {
    const int index = m_rig->FindBone(name);
    // Points into m_bones, so that vector must keep the size it got in the constructor.
    return index < 0 ? nullptr : &m_bones[index];
}

void RigPlayer::SetScale(Vector2 scale) {
    m_scale = scale;
    PlaceBones();
}

// A bone's matrix keeps a scale of 1 at rest, so pixel offsets are turned into units on the way.
void RigPlayer::PlaceBones() {
    const std::vector<Rig::Bone>& setup = m_rig->Bones();
    const Matrix figure = Placement({0, 0}, 0, m_scale * m_rig->Scale());
    for (const int index : m_rig->PosingOrder()) {
        const int parent = setup[index].parent;
        const BonePose& pose = m_pose[index];
        // A joint at (30, 50) under a parent's at (10, 20) rests at (20, 30) pixels, which is
        // (0.25, 0.375) units.
        const Vector2 rest = setup[index].joint - (parent < 0 ? Vector2(0) : setup[parent].joint);
        RigBone& bone = m_bones[index];
        bone.m_matrix = (parent < 0 ? figure : m_bones[parent].m_matrix) *
                        Placement((rest + pose.offset) * Rig::UnitsPerPixel, pose.turn, pose.scale);
        bone.m_alpha = (parent < 0 ? 1 : m_bones[parent].m_alpha) * std::clamp(pose.alpha, 0.0f, 1.0f);
        // Only the place is replaced. The turn and scale stay, and children follow because they
        // are placed later.
        if (bone.m_pin) {
            bone.m_matrix.columns[3] = Vector4(*bone.m_pin, 0, 1);
        }
    }
}

std::optional<RigPlayer::Cutout> RigPlayer::CutoutOf(size_t index) const {
    const Rig::Bone& setup = m_rig->Bones()[index];
    const RigBone& bone = m_bones[index];
    const BonePose& pose = m_pose[index];
    const Sprite* sprite = nullptr;
    // A sprite set on the bone stands in only for its own picture; one that an animation shows
    // wins over it.
    if (pose.picture == BonePose::OwnPicture) {
        sprite = bone.m_sprite ? bone.m_sprite.Get() : m_skin->sprites[index].Get();
    } else if (pose.picture != BonePose::NoPicture) {
        sprite = m_skin->sprites[pose.picture];
    }
    if (!sprite || bone.m_alpha <= 0) {
        return std::nullopt;
    }
    const Vector2 position = (setup.at.value_or(sprite->Layout().drawnAt) - setup.joint) * Rig::UnitsPerPixel;
    Vector2 scale = setup.scale * Rig::UnitsPerPixel;
    float turn = setup.turn;
    if (setup.reach >= 0) {
        // Worked out in this bone's own space. With a way of (0, 2) and a right edge 80 pixels
        // from the pivot, the turn is 90 and scale.x is 0.025, twice the usual 1/80. The lower
        // limit of 1 avoids a division by zero when the pivot lies on the right edge.
        const Vector2 way = bone.m_matrix.Inverse().TransformPoint(m_bones[setup.reach].Position()) - position;
        turn = glm::degrees(std::atan2(way.y, way.x));
        scale.x = glm::length(way) / std::max(PixelRect(*sprite).XMax(), 1.0f);
    }
    const Color color = m_skin->tints[index] * Color{pose.tint.r, pose.tint.g, pose.tint.b, bone.m_alpha};
    return Cutout{sprite, bone.m_matrix * Placement(position, turn, scale), color};
}

Rect RigPlayer::Bounds() const {
    std::optional<Rect> bounds;
    for (size_t bone = 0; bone < m_bones.size(); ++bone) {
        const auto cutout = CutoutOf(bone);
        if (!cutout) {
            continue;
        }
        // Once the sprite is turned, any corner can be the outermost, so all four count.
        for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
            const Vector2 point = cutout->matrix.TransformPoint(PixelRect(*cutout->sprite).PointAt(corner));
            bounds = bounds ? bounds->Including(point) : Rect::FromMinMax(point, point);
        }
    }
    return bounds.value_or(Rect{});
}

void RigPlayer::Draw(DrawList& list, Color tint) const {
    const Matrix rigToWorld = list.GetTransform();
    for (size_t bone = 0; bone < m_bones.size(); ++bone) {
        if (const auto cutout = CutoutOf(bone)) {
            list.SetTransform(rigToWorld * cutout->matrix);
            list.AddSprite(*cutout->sprite, PixelRect(*cutout->sprite), cutout->color * tint);
        }
    }
    list.SetTransform(rigToWorld);
}
