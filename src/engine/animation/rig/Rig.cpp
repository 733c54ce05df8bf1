/*
 * Builds a rig from JSON: bones in drawing order, animations and skins. The constructor takes over
 * what is inherited or borrowed, applies the rig's own sections and turns names into indexes. The
 * order of these steps matters: bones are linked before animations, whose sprite keys add to
 * m_pictures, and skins come last because Dress finds a sprite for each picture. The first entries
 * of m_pictures match m_bones index by index.
 */
#include "engine/animation/rig/Rig.h"

#include "engine/animation/keys/KeyWords.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AssetLibrary.h"

#include <fmt/core.h>
#include <algorithm>

namespace {

constexpr std::string_view Sections[] = {"extends", "borrows", "art", "scale", "mix", "bones", "skins", "animations"};
constexpr std::string_view NoSprite = "-";

// The pointer is null when no item has the name. It leads into the list, so it must not be kept
// across a change to the list.
template <class List>
auto FindNamed(List& list, std::string_view name) -> decltype(list.data()) {
    const auto found = std::ranges::find_if(list, [name](const auto& item) { return item.name == name; });
    return found == list.end() ? nullptr : &*found;
}

const Rig& OtherRig(const std::string& name) {
    if (const Ref<Rig> rig = AssetLibrary::Find<Rig>(name)) {
        return *rig;
    }
    throw JsonError(fmt::format("there is no rig \"{}\"", name));
}

Color ReadColor(const std::string& word) {
    const Vector4 value = KeyWords(word).NextValue();
    return {value.r, value.g, value.b, value.a};
}

// False when the word is no setting.
bool ReadBoneSetting(Rig::Bone& bone, const std::string& word, KeyWords& words) {
    if (word == "in") {
        bone.parentName = words.Next();
    } else if (word == "reach") {
        bone.reachName = words.Next();
    } else if (word == "at") {
        bone.at = Vector2(words.NextValue());
    } else if (word == "pivot") {
        bone.pivot = Vector2(words.NextValue());
    } else if (word == "turn") {
        bone.turn = words.NextNumber();
    } else if (word == "scale") {
        // Multiplies, as flip does, so the two work in either order. On an inherited bone of scale
        // 2, "scale .5" gives 1.
        bone.scale *= Vector2(words.NextValue());
    } else if (word == "flip") {
        bone.scale.x *= -1;
    } else if (word == "alpha") {
        bone.alpha = words.NextNumber();
    } else if (word.starts_with('#')) {
        bone.tint = ReadColor(word);
    } else {
        return false;
    }
    return true;
}

Ref<Sprite> FindSprite(const std::string& name, const std::vector<std::string>& art) {
    if (name.empty() || name == NoSprite) {
        return {};
    }
    const size_t mark = name.find('$');
    std::vector<std::string> candidates;
    // With the art names knight and human, "$_arm" is looked for as "knight_arm", "human_arm" and
    // at last as it stands. A name without the mark is tried just as it is.
    for (size_t i = 0; mark != std::string::npos && i < art.size(); ++i) {
        candidates.push_back(std::string(name).replace(mark, 1, art[i]));
    }
    candidates.push_back(name);
    for (const std::string& candidate : candidates) {
        if (const Ref<Sprite> sprite = AssetLibrary::Find<Sprite>(candidate)) {
            return sprite;
        }
    }
    throw JsonError(fmt::format("there is no sprite \"{}\"", candidates.front()));
}

} // namespace

Rig::Rig(std::string name, const Json& source) : Asset(std::move(name)) {
    for (const Json::Member& member : source.Members()) {
        if (std::ranges::find(Sections, member.first) == std::end(Sections)) {
            throw JsonError(fmt::format("a rig has no \"{}\"", member.first));
        }
    }
    if (const Json* base = source.Find("extends")) {
        Inherit(OtherRig(base->AsString()));
    }
    for (const std::string& lender : KeyWords::Split(source.Get("borrows").StringOr(""))) {
        for (const RigAnimation& animation : OtherRig(lender).m_animations) {
            // A borrowed animation replaces an inherited one of the same name, and a later
            // lender's replaces an earlier one's.
            PutAnimation(animation);
        }
    }
    // The rig's own art goes in front of the inherited, so its sprites are tried first.
    m_art.insert(m_art.begin(), source.Get("art").StringOr(Name()));
    m_scale = source.Get("scale").FloatOr(m_scale);
    m_mixDuration = source.Get("mix").FloatOr(m_mixDuration);

    for (const Json::Member& bone : source.Get("bones").Members()) {
        ReadingAt("bone " + bone.first, [&] { ReadBone(bone.first, bone.second); });
    }
    LinkBones();
    for (const Json::Member& animation : source.Get("animations").Members()) {
        ReadingAt("animation " + animation.first, [&] { ReadAnimation(animation.first, animation.second); });
    }
    LinkAnimations();
    for (const auto& [skin, changes] : source.Get("skins").Members()) {
        // A string is short for an object with just "art". A skin with an inherited name replaces
        // the old one whole.
        m_skinSources[skin] = changes.IsString() ? Json::Object({{"art", changes}}) : changes;
    }
    for (const Json::Member& skin : m_skinSources.Members()) {
        ReadingAt("skin " + skin.first, [&] { m_skins.push_back(Dress(skin.first, skin.second)); });
    }
    for (size_t i = 0; i < m_bones.size(); ++i) {
        // The first skin settles the joints for all skins: the pivot, else `at`, else where its
        // sprite is drawn, else the origin.
        const Ref<Sprite>& sprite = m_skins.front().sprites[i];
        m_bones[i].joint =
            m_bones[i].pivot.value_or(m_bones[i].at.value_or(sprite ? sprite->Layout().drawnAt : Vector2(0)));
    }
}

int Rig::FindBone(std::string_view name) const {
    const Bone* bone = FindNamed(m_bones, name);
    return bone ? static_cast<int>(bone - m_bones.data()) : -1;
}

const Rig::Skin* Rig::FindSkin(std::string_view name) const {
    return FindNamed(m_skins, name);
}

const RigAnimation* Rig::FindAnimation(std::string_view name) const {
    return FindNamed(m_animations, name);
}

void Rig::Inherit(const Rig& base) {
    // Pictures and finished skins are not taken over but built anew, since they depend on this
    // rig's own bones and art.
    m_scale = base.m_scale;
    m_mixDuration = base.m_mixDuration;
    m_art = base.m_art;
    m_bones = base.m_bones;
    m_skinSources = base.m_skinSources;
    m_animations = base.m_animations;
}

// A bone that is already there keeps its place in the drawing order and whatever the phrase does not mention.
void Rig::ReadBone(const std::string& name, const Json& phrase) {
    if (name == "root") {
        throw JsonError("every rig has that bone already");
    }
    int place = FindBone(name);
    Bone bone{.name = name};
    if (place >= 0) {
        bone = m_bones[place];
        // Taken out before the phrase is read, so the indexes that "over" and "under" look up
        // already leave this bone out.
        m_bones.erase(m_bones.begin() + place);
    } else {
        place = static_cast<int>(m_bones.size());
    }
    // Null removes an inherited bone, which has just been taken out.
    if (phrase.IsNull()) {
        return;
    }
    KeyWords words(phrase.AsString());
    for (bool first = true; !words.AtEnd(); first = false) {
        const std::string word = words.Next();
        if (word == "over" || word == "under") {
            // With root, leg and arm in the list, "over leg" gives place 2 and "under leg" place
            // 1. Place 0 stays with the root.
            place = std::max(1, RequireBone(words.Next()) + (word == "over"));
        } else if (!ReadBoneSetting(bone, word, words)) {
            if (!first) {
                throw JsonError(fmt::format("\"{}\" means nothing here; the sprite comes first", word));
            }
            // For the bone arm, "$" means "$_arm", into which FindSprite puts an art name.
            bone.sprite = word == "$" ? "$_" + name : word;
        }
    }
    m_bones.insert(m_bones.begin() + place, std::move(bone));
}

int Rig::RequireBone(const std::string& name) const {
    const int index = FindBone(name);
    if (index < 0) {
        throw JsonError(fmt::format("there is no bone \"{}\"", name));
    }
    return index;
}

void Rig::LinkBones() {
    for (size_t i = 0; i < m_bones.size(); ++i) {
        Bone& bone = m_bones[i];
        // Names are resolved once all bones are read, since a phrase may name a bone that is
        // listed later.
        bone.parent = i == 0 ? -1 : RequireBone(bone.parentName);
        bone.reach = bone.reachName.empty() ? -1 : RequireBone(bone.reachName);
        m_pictures.push_back({static_cast<int>(i), bone.sprite});
    }
    m_posingOrder = {0};
    // Works outwards from the root, so a parent comes before its children. The list grows during
    // the loop, hence the index instead of an iterator.
    for (size_t done = 0; done < m_posingOrder.size(); ++done) {
        for (size_t i = 0; i < m_bones.size(); ++i) {
            if (m_bones[i].parent == m_posingOrder[done]) {
                m_posingOrder.push_back(static_cast<int>(i));
            }
        }
    }
    // Bones that form a ring cannot be reached from the root: a hand in the arm and the arm in the
    // hand leave the list two short.
    if (m_posingOrder.size() != m_bones.size()) {
        throw JsonError("some bones lie inside each other");
    }
}

void Rig::PutAnimation(RigAnimation animation) {
    if (RigAnimation* old = FindNamed(m_animations, animation.name)) {
        *old = std::move(animation);
    } else {
        m_animations.push_back(std::move(animation));
    }
}

void Rig::ReadAnimation(const std::string& name, const Json& source) {
    RigAnimation animation;
    if (const Json* like = source.IsString() ? &source : source.Find("like")) {
        const RigAnimation* model = FindAnimation(like->AsString());
        if (!model) {
            throw JsonError(fmt::format("no animation \"{}\" comes before it", like->AsString()));
        }
        animation = *model;
        // The model may come from another rig, so its channels for bones lacking here are dropped.
        // After the source has been read, a channel without its bone is an error.
        std::erase_if(animation.channels, [this](const RigChannel& channel) { return FindBone(channel.boneName) < 0; });
    }
    if (!source.IsString()) {
        animation.Read(source);
    }
    for (const RigChannel& channel : animation.channels) {
        RequireBone(channel.boneName);
    }
    // Set after the copy, which carries the model's name.
    animation.name = name;
    PutAnimation(std::move(animation));
}

// Animations taken from another rig may move bones that this one lacks.
void Rig::LinkAnimations() {
    for (RigAnimation& animation : m_animations) {
        std::erase_if(animation.channels, [this](const RigChannel& channel) { return FindBone(channel.boneName) < 0; });
        for (RigChannel& channel : animation.channels) {
            // An inherited or borrowed animation still holds the indexes of its old rig.
            channel.bone = FindBone(channel.boneName);
            channel.pictures.clear();
            for (int key = 0; channel.property == RigChannel::Property::Sprite && key < channel.keys.Count(); ++key) {
                channel.pictures.push_back(PictureOf(channel.bone, channel.keys.Name(key)));
            }
        }
    }
}

int Rig::PictureOf(int bone, const std::string& sprite) {
    if (sprite == NoSprite) {
        return BonePose::NoPicture;
    }
    if (sprite == "$" || sprite == m_bones[bone].sprite) {
        return BonePose::OwnPicture;
    }
    const auto found = std::ranges::find_if(
        m_pictures, [&](const Picture& picture) { return picture.bone == bone && picture.sprite == sprite; });
    // Taken before the push, which may invalidate `found`. When nothing was found, it is already
    // the index of the new entry.
    const int index = static_cast<int>(found - m_pictures.begin());
    if (found == m_pictures.end()) {
        m_pictures.push_back({bone, sprite});
    }
    return index;
}

Rig::Skin Rig::Dress(const std::string& name, const Json& changes) const {
    Skin skin{.name = name};
    // Copies, so that a skin's changes touch neither the rig nor the other skins.
    std::vector<std::string> art = m_art;
    std::vector<Picture> pictures = m_pictures;
    for (const Bone& bone : m_bones) {
        skin.tints.push_back(bone.tint);
    }
    for (const auto& [target, phrase] : changes.Members()) {
        if (target == "art") {
            art.insert(art.begin(), phrase.AsString());
            continue;
        }
        // One phrase may serve several bones, as in "left,right".
        for (const std::string& boneName : KeyWords::Split(target, ',')) {
            const int bone = RequireBone(boneName);
            for (const std::string& word : KeyWords::Split(phrase.AsString())) {
                if (word.starts_with('#')) {
                    skin.tints[bone] = ReadColor(word);
                } else {
                    // A bone's index is also that of its own picture, so the pictures added by
                    // sprite keys stay as they are.
                    pictures[bone].sprite = word == "$" ? "$_" + boneName : word;
                }
            }
        }
    }
    // Sprites are looked up last, so "art" counts wherever it stands among the changes. They line
    // up with m_pictures, so an index from PictureOf fits any skin.
    for (const Picture& picture : pictures) {
        skin.sprites.push_back(FindSprite(picture.sprite, art));
    }
    return skin;
}
