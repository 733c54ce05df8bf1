#pragma once

#include "engine/scene/Behaviour.h"

// Names the snippet that a picture of the map belongs to.
class UISnippetImage : public Behaviour {
    DESCRIBED(UISnippetImage, Behaviour)

public:
    int Id() const { return m_id; }

private:
    int m_id = 0;
};

// Marks an object that holds a snippet's parts.
class SnippetComponents : public Behaviour {
    DESCRIBED(SnippetComponents, Behaviour)
};
