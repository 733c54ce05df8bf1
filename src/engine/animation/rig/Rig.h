#pragma once

#include "engine/animation/rig/RigAnimation.h"
#include "engine/base/Color.h"
#include "engine/base/Json.h"
#include "engine/base/Ref.h"
#include "engine/scene/Asset.h"

class Sprite;

// A cut-out figure: bones that carry one sprite each, skins that dress them differently, and animations. It never
// changes once loaded; a RigPlayer holds what moves. The file format is in docs/engine/animation.md.
class Rig : public Asset {
public:
    static constexpr float UnitsPerPixel = 1.0f / 80;

    // Positions are in art pixels from the rig's origin, y up. The turn and the scale are the sprite's alone.
    struct Bone {
        std::string name;
        std::string sprite;
        std::string parentName = "root";
        // The sprite is turned and stretched until its right edge reaches this bone.
        std::string reachName;
        // Where the sprite's own pivot goes; without it, every sprite shows where it was drawn.
        std::optional<Vector2> at;
        std::optional<Vector2> pivot;
        float turn = 0;
        Vector2 scale{1};
        Color tint;
        // Until an animation says otherwise; children take it on.
        float alpha = 1;
        int parent = -1;
        int reach = -1;
        // What it turns about: the pivot, or else the sprite's own.
        Vector2 joint{0};
    };

    struct Skin {
        std::string name;
        // One for each bone, then one for each picture that animations show.
        std::vector<Ref<Sprite>> sprites;
        std::vector<Color> tints;
    };

    // Throws JsonError, saying what is wrong and where.
    Rig(std::string name, const Json& source);

    float Scale() const { return m_scale; }
    // Seconds over which one animation fades into the next.
    float MixDuration() const { return m_mixDuration; }

    // Back to front; the first is the root.
    const std::vector<Bone>& Bones() const { return m_bones; }
    // Indices of the bones, parents before their children.
    const std::vector<int>& PosingOrder() const { return m_posingOrder; }
    // The first is "default".
    const std::vector<Skin>& Skins() const { return m_skins; }
    const std::vector<RigAnimation>& Animations() const { return m_animations; }

    // -1 or null when there is none.
    int FindBone(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const RigAnimation* FindAnimation(std::string_view name) const;

private:
    struct Picture {
        int bone;
        std::string sprite;
    };

    void Inherit(const Rig& base);
    void ReadBone(const std::string& name, const Json& phrase);
    void LinkBones();
    int RequireBone(const std::string& name) const;
    void PutAnimation(RigAnimation animation);
    void ReadAnimation(const std::string& name, const Json& source);
    void LinkAnimations();
    int PictureOf(int bone, const std::string& sprite);
    Skin Dress(const std::string& name, const Json& changes) const;

    float m_scale = 1;
    float m_mixDuration = 0.1f;
    // What "$" stands for in a sprite's name: this rig's art, then that of the rigs it extends.
    std::vector<std::string> m_art;
    std::vector<Bone> m_bones{Bone{.name = "root", .parentName = ""}};
    std::vector<int> m_posingOrder;
    std::vector<Picture> m_pictures;
    Json m_skinSources = Json::Object({{"default", Json::Object()}});
    std::vector<Skin> m_skins;
    std::vector<RigAnimation> m_animations;
};
