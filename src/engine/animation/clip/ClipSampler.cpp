/*
 * Puts a clip's values at one moment onto the objects it names. Sample looks up a channel's target
 * by path from the root and skips one that is not there; position channels go to Move, the others
 * to SetLook, which overwrites the old value. Move adds offsets to the resting places in m_places,
 * so Begin must come before a new run to drop those out of date. Misfit uses the same lookups to
 * tell beforehand what would be skipped.
 */
#include "engine/animation/clip/ClipSampler.h"

#include "engine/animation/AnimationLoop.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/reflect/Codec.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

#include <fmt/core.h>

namespace {

using Property = ClipChannel::Property;

Transform* TargetOf(const ClipChannel& channel, const Transform& root) {
    return channel.path.empty() ? root.GetTransform() : root.Find(channel.path).Get();
}

Vector2 PositionOf(const Transform& transform) {
    const auto* rect = dynamic_cast<const RectTransform*>(&transform);
    return rect ? rect->AnchoredPosition() : Vector2(transform.LocalPosition());
}

void SetPosition(Transform& transform, Vector2 position) {
    if (auto* rect = dynamic_cast<RectTransform*>(&transform)) {
        rect->SetAnchoredPosition(position);
    } else {
        transform.SetLocalPosition(Vector3(position, transform.LocalPosition().z));
    }
}

// Calls `use` with the object's component of the first of these types that it has.
template <class... Types, class Use>
bool WithFirst(const Transform& target, Use use) {
    // The comma makes the result true once `use` has run, and the fold over || stops there, so the
    // order of the types is their priority.
    const auto attempt = [&](const auto& component) { return component && (use(*component), true); };
    return (attempt(target.GetComponent<Types>()) || ...);
}

template <class Use>
bool WithFadable(const Transform& target, Use use) {
    // CanvasGroup comes first, so an object with both a group and a graphic fades by its group.
    return WithFirst<CanvasGroup, Graphic, SpriteRenderer, RigRenderer>(target, use);
}

template <class Use>
bool WithTintable(const Transform& target, Use use) {
    return WithFirst<Graphic, SpriteRenderer, RigRenderer>(target, use);
}

template <class Use>
bool WithPicture(const Transform& target, Use use) {
    return WithFirst<Image, SpriteRenderer>(target, use);
}

Component* FieldOwner(const ClipChannel& channel, const Transform& target) {
    // The name must be one that TypeInfo knows, since the pointer is followed at once. Components
    // of a derived type match too.
    const TypeInfo& type = *TypeInfo::Find(channel.componentType);
    for (Component* component : target.GetSceneObject()->Components()) {
        if (component->GetTypeInfo().IsA(type)) {
            return component;
        }
    }
    return nullptr;
}

void SetField(Component& component, const std::string& name, float value) {
    const TypeInfo& type = component.GetTypeInfo();
    const FieldInfo& field = *type.FindField(name);
    // The field may be declared in a base class, so the address of the whole object is first
    // turned into that of the declaring part.
    field.With(type.Upcast(dynamic_cast<void*>(&component), *field.declarer), true, [&](void* stored) {
        const JsonStyle style;
        const Json old = field.type->write(stored, style);
        // The present value tells the field's kind: a bool becomes true from 0.5 upwards, an
        // integer is rounded, so 1.6 is stored as 2, and anything else takes the number as it is.
        const Json json = old.IsBool() ? Json(value >= 0.5f) : old.IsInteger() ? Json(std::lround(value)) : Json(value);
        field.type->read(stored, ValueReader(json, style));
    });
    // The field may be one that a canvas paints by.
    Canvas::Repaint();
}

void SetLook(const ClipChannel& channel, float time, Transform& target) {
    const Vector4 value = channel.keys.ValueAt(time);
    const std::string& name = channel.keys.Name(channel.keys.IndexAt(time));
    // Read beforehand, so that the axes a scale channel does not drive can be written back
    // unchanged.
    const Vector3 scale = target.LocalScale();
    switch (channel.property) {
        case Property::Turn: return target.SetLocalRotation(value.x);
        case Property::Scale: return target.SetLocalScale({value.x, value.y, scale.z});
        case Property::ScaleX: return target.SetLocalScale({value.x, scale.y, scale.z});
        case Property::ScaleY: return target.SetLocalScale({scale.x, value.x, scale.z});
        case Property::Active: return target.GetSceneObject()->SetActive(name == "1");
        case Property::Alpha:
            WithFadable(target, [&](auto& shown) { shown.SetAlpha(std::clamp(value.x, 0.0f, 1.0f)); });
            return;
        case Property::Tint:
            WithTintable(target, [&](auto& shown) { shown.SetColor({value.r, value.g, value.b, shown.Alpha()}); });
            return;
        case Property::Sprite:
            WithPicture(target, [&](auto& shown) { shown.SetSprite(AssetLibrary::Load<Sprite>(name)); });
            return;
        default:
            if (Component* owner = FieldOwner(channel, target)) {
                SetField(*owner, channel.field, value.x);
            }
    }
}

bool HasProperty(const ClipChannel& channel, const Transform& target) {
    const auto nothing = [](auto&) {};
    switch (channel.property) {
        case Property::Alpha: return WithFadable(target, nothing);
        case Property::Tint: return WithTintable(target, nothing);
        case Property::Sprite: return WithPicture(target, nothing);
        case Property::Field: return FieldOwner(channel, target) != nullptr;
        default: return true;
    }
}

} // namespace

void ClipSampler::Begin() {
    // An object still where the sampler left it keeps its old rest. With a rest of 10 and an
    // offset of 5 it stands at 15, and the next run counts from 10 again; had something moved it
    // to 20, the entry goes and 20 becomes the rest.
    std::erase_if(m_places,
                  [](const auto& entry) { return !entry.first || PositionOf(*entry.first) != entry.second.written; });
}

void ClipSampler::Sample(const Clip& clip, float time, Transform& root) {
    for (const ClipChannel& channel : clip.Channels()) {
        Transform* target = TargetOf(channel, root);
        // Relies on the enum listing the position properties first, with Move as the last of them.
        if (target && channel.property <= Property::Move) {
            Move(*target, channel, channel.keys.ValueAt(time));
        } else if (target) {
            SetLook(channel, time, *target);
        }
    }
}

void ClipSampler::Move(Transform& target, const ClipChannel& channel, Vector2 offset) {
    Vector2 position = PositionOf(target);
    // The first move of an object records its position as the rest; later ones find the entry and
    // leave the rest alone.
    Place& place = m_places.try_emplace(&target, Place{position, position}).first->second;
    if (channel.property != Property::Y) {
        position.x = place.rest.x + offset.x;
    }
    if (channel.property != Property::X) {
        // A Y channel has its number in the first place, hence offset.x.
        position.y = place.rest.y + (channel.property == Property::Y ? offset.x : offset.y);
    }
    SetPosition(target, position);
    // Read back rather than taken from `position`, since Begin compares it exactly with what the
    // transform reports.
    place.written = PositionOf(target);
}

std::string ClipSampler::Misfit(const Clip& clip, const Transform& root) {
    for (const ClipChannel& channel : clip.Channels()) {
        const Transform* target = TargetOf(channel, root);
        if (!target) {
            return fmt::format("the clip \"{}\" animates \"{}\", which is not there", clip.Name(), channel.path);
        }
        if (!HasProperty(channel, *target)) {
            return fmt::format("the clip \"{}\" animates a property that \"{}\" lacks", clip.Name(), target->Name());
        }
    }
    for (const TimedEvent& event : clip.GetSchedule().events) {
        if (!EventCall::FindTarget(*root.GetSceneObject(), event.name)) {
            return fmt::format("the clip \"{}\" calls \"{}\", which no component has", clip.Name(), event.name);
        }
    }
    return "";
}
