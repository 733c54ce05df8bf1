#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Image;
class Sprite;
class UserPrefs;

namespace UI {
class Localizer;
}

// Swaps the sprite of an image, by default the one beside it, by the locale. One without an entry shows the authored
// sprite.
class LocalizedImage : public Behaviour {
    DESCRIBED(LocalizedImage, Behaviour)

public:
    struct LocalizedImageInfo {
        DESCRIBED(LocalizedImageInfo)

        std::string localization;
        Ref<Sprite> sprite;
    };

    void Localize(const std::string& locale);

private:
    void OnStart() override;

    std::vector<LocalizedImageInfo> m_localizedImages;
    Ref<Image> m_target;
    Ref<Sprite> m_defaultSprite;
    InjectOptional<UI::Localizer> m_loca;
};

// For scenes that come before the global services: it reads the player's choice itself, once.
class LocalizedImageContextless : public LocalizedImage {
    DESCRIBED(LocalizedImageContextless, LocalizedImage)

    void OnStart() override;

    Ref<UserPrefs> m_userPrefs;
    Ref<UI::Localizer> m_loc;
};
