#pragma once

#include "engine/scene/Behaviour.h"

// Marks an object that shows a piece of content, for the tools that look for such objects; it does nothing itself.
class ContentTagViewer : public Behaviour {
    DESCRIBED(ContentTagViewer, Behaviour)
};
