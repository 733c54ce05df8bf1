#pragma once

#include "engine/async/Ease.h"
#include "engine/base/Vector.h"

#include <optional>
#include <string>
#include <vector>

class Json;

// How one property changes over time, read from a phrase such as "0:0 .2:1.2 .4:1" (time:value), "0 8 0 -8 0" (spread
// evenly over the animation) or "0 backOut 1". Without an easing the curve runs smoothly through the keys and never
// overshoots them. The first and last values hold outside the keys.
class Keys {
public:
    enum class Kind { Numbers, Names };

    Keys() = default;
    Keys(const Json& phrase, Kind kind);

    // The latest time that the phrase itself gives.
    float LastGivenTime() const;
    // Gives the keys without a time theirs. Call it once, before sampling.
    void Fit(float length);
    void Stretch(float factor);

    Vector4 ValueAt(float time) const;
    // The key that holds at that time, for values that jump.
    int IndexAt(float time) const;
    int Count() const { return static_cast<int>(m_keys.size()); }
    const std::string& Name(int index) const { return m_keys[index].name; }

private:
    // How the value gets to a key from the one before.
    struct Approach {
        bool jump = false;
        EaseFunction ease = nullptr;
    };

    struct Key {
        float time = 0;
        bool timed = false;
        Vector4 value{};
        Vector4 slope{};
        std::string name;
        Approach approach;
    };

    static std::optional<Approach> ApproachNamed(const std::string& word);
    void SpreadTimes(float length);
    void FindSlopes();

    std::vector<Key> m_keys;
    Kind m_kind = Kind::Numbers;
    // It ends as it begins, so a loop must pass the seam without a jolt.
    bool m_cyclic = false;
};
