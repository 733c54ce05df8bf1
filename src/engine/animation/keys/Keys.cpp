/*
 * Turns a phrase into keys and works out the values between them. The constructor reads values,
 * approaches and the times given; Fit then fills in the missing times from the animation's length
 * and derives the slopes from them, and sampling relies on both. Times must not decrease from key
 * to key, since IndexAt searches by them.
 */
#include "engine/animation/keys/Keys.h"

#include "engine/animation/keys/KeyWords.h"
#include "engine/base/Json.h"

#include <fmt/core.h>
#include <algorithm>

namespace {

constexpr std::pair<std::string_view, EaseFunction> Easings[] = {
    {"linear", Ease::Linear},           {"in", Ease::Quadratic::In},     {"out", Ease::Quadratic::Out},
    {"inOut", Ease::Sinusoidal::InOut}, {"backIn", Ease::Back::In},      {"backOut", Ease::Back::Out},
    {"bounce", Ease::Bounce::Out},      {"elastic", Ease::Elastic::Out},
};

// Flat where the curve turns round, and never steep enough to overshoot.
Vector4 SlopeBetween(Vector4 arriving, Vector4 leaving) {
    Vector4 slope(0);
    for (int i = 0; i < 4; ++i) {
        // A positive product means equal signs, so the sum below cannot be zero. Rates of 2 and 6
        // give 3, less than their average of 4.
        if (arriving[i] * leaving[i] > 0) {
            slope[i] = 2 * arriving[i] * leaving[i] / (arriving[i] + leaving[i]);
        }
    }
    return slope;
}

} // namespace

Keys::Keys(const Json& phrase, Kind kind) : m_kind(kind) {
    KeyWords words(phrase.IsNumber() ? phrase.Dump() : phrase.AsString());
    Approach usual;
    Approach next;
    while (!words.AtEnd()) {
        std::string word = words.Next();
        if (const auto approach = kind == Kind::Numbers ? ApproachNamed(word) : std::nullopt) {
            next = *approach;
            // An approach before the first key becomes the usual one; a later one serves just the
            // next key. In "jump 0 1 smooth 2" the last key is reached smoothly and the one before
            // it by a jump.
            usual = m_keys.empty() ? next : usual;
            continue;
        }
        Key key{.approach = std::exchange(next, usual)};
        if (const size_t colon = word.find(':'); colon != std::string::npos) {
            key.time = KeyWords::Number(word.substr(0, colon));
            key.timed = true;
            word.erase(0, colon + 1);
            // LastGivenTime starts from 0, so a negative time is refused here too. Equal times are
            // allowed.
            if (key.time < LastGivenTime()) {
                throw JsonError(fmt::format("the key at {} comes after a later one", key.time));
            }
        }
        if (kind == Kind::Names) {
            key.name = word;
        } else {
            key.value = KeyWords(word).NextValue();
        }
        m_keys.push_back(std::move(key));
    }
    if (m_keys.empty()) {
        throw JsonError("there are no keys");
    }
}

std::optional<Keys::Approach> Keys::ApproachNamed(const std::string& word) {
    if (word == "jump" || word == "smooth") {
        return Approach{.jump = word == "jump"};
    }
    for (const auto& [name, ease] : Easings) {
        if (name == word) {
            return Approach{.ease = ease};
        }
    }
    return std::nullopt;
}

float Keys::LastGivenTime() const {
    float last = 0;
    for (const Key& key : m_keys) {
        last = key.timed ? key.time : last;
    }
    return last;
}

void Keys::Fit(float length) {
    SpreadTimes(length);
    FindSlopes();
}

void Keys::SpreadTimes(float length) {
    int anchor = 0;
    // Goes from one key with a known time to the next and shares the time between them evenly; an
    // untimed first key stands at 0. Over a length of 0.9, three names come at 0, 0.3 and 0.6, but
    // three numbers at 0, 0.45 and 0.9.
    for (int i = 1; i < Count(); ++i) {
        if (!m_keys[i].timed && i + 1 < Count()) {
            continue;
        }
        const float start = m_keys[anchor].time;
        const float end = m_keys[i].timed ? m_keys[i].time : std::max(length, start);
        // A last name needs a share of the time to be seen at all.
        const int shares = i - anchor + (m_kind == Kind::Names && !m_keys[i].timed);
        for (int j = anchor + 1; j <= i; ++j) {
            if (!m_keys[j].timed) {
                m_keys[j].time = glm::mix(start, end, static_cast<float>(j - anchor) / static_cast<float>(shares));
            }
        }
        anchor = i;
    }
    for (Key& key : m_keys) {
        key.timed = true;
    }
    const bool cyclic = Count() > 2 && m_keys.front().value == m_keys.back().value;
    m_cyclic = cyclic && m_keys.front().time == 0 && m_keys.back().time == length;
}

void Keys::FindSlopes() {
    const auto rateInto = [this](int index) {
        const float span = m_keys[index].time - m_keys[index - 1].time;
        // Two keys at the same time count as flat, which avoids a division by zero.
        return span > 0 ? (m_keys[index].value - m_keys[index - 1].value) / span : Vector4(0);
    };
    for (int i = 1; i + 1 < Count(); ++i) {
        m_keys[i].slope = SlopeBetween(rateInto(i), rateInto(i + 1));
    }
    if (m_cyclic) {
        // Both ends share the slope across the seam; left at 0, they would bring a loop to a brief
        // halt there.
        m_keys.front().slope = m_keys.back().slope = SlopeBetween(rateInto(Count() - 1), rateInto(1));
    }
}

void Keys::Stretch(float factor) {
    for (Key& key : m_keys) {
        key.time *= factor;
        // Twice the length means half the steepness, so the curve keeps its shape.
        key.slope /= factor;
    }
}

int Keys::IndexAt(float time) const {
    // Of several keys at the same time the last one holds, and before the first key the result is
    // 0.
    const auto after = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    return std::max(0, static_cast<int>(after - m_keys.begin()) - 1);
}

Vector4 Keys::ValueAt(float time) const {
    const int index = IndexAt(time);
    const Key& from = m_keys[index];
    if (index + 1 == Count() || time <= from.time || m_keys[index + 1].approach.jump) {
        return from.value;
    }
    const Key& to = m_keys[index + 1];
    // Above 0, since IndexAt chose the last key not after `time` and the next one therefore lies
    // later.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (to.approach.ease) {
        return from.value + (to.value - from.value) * to.approach.ease(t);
    }
    // Completes a cubic Hermite curve. It is zero at both keys; with flat slopes the rest alone
    // goes from 0 to 1 and stands at about 0.156 a quarter of the way.
    const Vector4 bend = (from.slope * (1 - t) - to.slope * t) * span * t * (1 - t);
    return from.value + (to.value - from.value) * (t * t * (3 - 2 * t)) + bend;
}
