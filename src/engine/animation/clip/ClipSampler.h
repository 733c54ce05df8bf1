#pragma once

#include "engine/animation/clip/Clip.h"

#include <unordered_map>

class Transform;

// Writes a clip's values to the objects under one transform. A clip's x and y are offsets from where an object
// rests, which the sampler remembers.
class ClipSampler {
public:
    // Before each run of a clip: an object that something else has moved now rests where it is.
    void Begin();
    void Sample(const Clip& clip, float time, Transform& root);

    // What the clip names and these objects lack; empty when it fits.
    static std::string Misfit(const Clip& clip, const Transform& root);

private:
    struct Place {
        Vector2 rest;
        Vector2 written;
    };

    void Move(Transform& target, const ClipChannel& channel, Vector2 offset);

    std::unordered_map<Ref<Transform>, Place> m_places;
};
