#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

// Passes on the moments that a chest's clips mark, such as "Raise(ShowItems)".
class ChestEventRelay : public Behaviour {
    DESCRIBED(ChestEventRelay, Behaviour)

public:
    void Raise(const std::string& moment) { Raised(moment); }

    Signal<const std::string&> Raised;
};
