/*
 * Binds a chest's look and sound settings to authored fields, marking the name key as text and two
 * others as sounds.
 */
#include "economy/chests/ChestViewConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(ChestViewConfig) {
    // `template` is a C++ keyword, so no member can bear that name and it is given as a string.
    type.Field("template", &Self::chestTemplate);
    FIELDS(spriteType, openAnimationName, backgroundGradientNumber, openAudioDelay, popupAudioStateGroupOverride,
           popupAudioStateOverride, setPopupAudioStateOverrideToNoneOnClose);
    OPTIONAL_FIELDS(sprite, spriteGlow);
    FIELD(nameLocalizationKey).TextId();
    FIELD(customAudioEvent).Sound();
    FIELD(playTokenAppearSound).Sound();
}
