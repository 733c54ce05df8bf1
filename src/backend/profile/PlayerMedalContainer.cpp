/*
 * Adds up the medals of every stored name, so names outside MedalTypes count towards the total
 * too.
 */
#include "backend/profile/PlayerMedalContainer.h"

#include "engine/reflect/Describe.h"

DESCRIBE(PlayerMedalContainer) {
    FIELDS(PlayerMedals);
}

int PlayerMedalContainer::GetTotalMedalCount() const {
    int total = 0;
    for (const auto& [name, count] : PlayerMedals) {
        total += count;
    }
    return total;
}
