/*
 * Tells whether a registered pig is in a given teleport state; null references are skipped, an
 * empty set gives false.
 */
#include "level/characters/magician/MagicianPigManager.h"

#include <algorithm>

#include "engine/reflect/Describe.h"

DESCRIBE(MagicianPigManager) {}

bool MagicianPigManager::AnyPigInState(TeleportState state) const {
    return std::ranges::any_of(
        m_magicianPigs, [state](const Ref<MagicianPigComponent>& pig) { return pig && pig->State().Value() == state; });
}
