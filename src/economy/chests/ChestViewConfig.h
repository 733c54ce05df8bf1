#pragma once

#include "economy/sprites/GenericSpriteMapping.h"
#include "engine/scene/DataAsset.h"

class SceneObject;
class Sprite;

// How a chest looks, and sounds when it opens.
class ChestViewConfig : public DataAsset {
    DESCRIBED(ChestViewConfig, DataAsset)

public:
    // The animated chest of its popup; authored as "template".
    Ref<SceneObject> chestTemplate;
    // The icon comes from the generic sprite mapping when there is no `sprite`.
    SpriteType spriteType = SpriteType::None;
    Ref<Sprite> sprite;
    Ref<Sprite> spriteGlow;
    std::string nameLocalizationKey;
    std::string openAnimationName;
    int backgroundGradientNumber = 0;
    std::string customAudioEvent;
    // Seconds before the opening sounds.
    float openAudioDelay = 0;
    std::string playTokenAppearSound;
    std::string popupAudioStateGroupOverride;
    std::string popupAudioStateOverride;
    bool setPopupAudioStateOverrideToNoneOnClose = false;
};
