/*
 * Finds the ability entry whose Bird equals the bird's birdType; the first match wins, and the
 * pointer returned leads into elements, so it must not outlive that list.
 */
#include "level/hud/BirdAbilityInfoConfig.h"

#include "level/birds/Bird.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"

#include <algorithm>

DESCRIBE(BirdAbilityInfoConfig::InfoElement) {
    FIELDS(Bird, Image);
    FIELD(DescriptionKey).TextId();
}

DESCRIBE(BirdAbilityInfoConfig) {
    FIELDS(elements);
}

const BirdAbilityInfoConfig::InfoElement* BirdAbilityInfoConfig::GetPopupInfo(const Bird& bird) const {
    const auto found = std::ranges::find(elements, bird.birdType, &InfoElement::Bird);
    return found == elements.end() ? nullptr : &*found;
}
