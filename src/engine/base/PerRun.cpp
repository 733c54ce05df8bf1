#include "engine/base/PerRun.h"

#include <utility>

namespace {
detail::PerRunSlot* s_newest = nullptr;
}

void detail::KeepForRun(PerRunSlot& slot, void* value, void (*free)(void*)) {
    slot = {value, free, s_newest};
    s_newest = &slot;
}

// A destructor may use state that is already gone. That makes it anew, and the loop drops it again.
void detail::ResetPerRunState() {
    while (PerRunSlot* slot = s_newest) {
        s_newest = slot->older;
        slot->free(std::exchange(slot->value, nullptr));
    }
}
