#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"

class BezierPathPoints;

// A piece of an episode's picture. Those that share an id are earned together, and revealed in their order.
class UISnippet : public Behaviour {
    DESCRIBED(UISnippet, Behaviour)

public:
    const std::string& Id() const { return m_id; }
    int Order() const { return m_order; }
    // What a trail follows before it shows; may be empty.
    Ref<BezierPathPoints> Path() const { return m_path; }

    Routine PlayRevealAnimation(std::string clip);

private:
    std::string m_id;
    int m_order = 0;
    Ref<BezierPathPoints> m_path;
    // Seconds from the start of its clip to the next reveal.
    float m_delayAfterEnd = 0;
};
