#pragma once

#include "level/model/BirdType.h"

#include "core/util/runtime/DisposableDataAsset.h"

#include <string>
#include <vector>

class Bird;
class Sprite;

// The picture and the text that explain each bird's ability.
class BirdAbilityInfoConfig : public DisposableDataAsset {
    DESCRIBED(BirdAbilityInfoConfig, DisposableDataAsset)

public:
    struct InfoElement {
        DESCRIBED(InfoElement)

        BirdType Bird = BirdType::None;
        Ref<Sprite> Image;
        std::string DescriptionKey;
    };

    // Null for a bird without an explanation.
    const InfoElement* GetPopupInfo(const Bird& bird) const;

private:
    std::vector<InfoElement> elements;
};
