#pragma once

#include "ui/inlevel/LevelPopup.h"

#include <string>

class Image;
class LocalizedRichText;
class Sprite;

// A picture and a few words that explain something in a level.
class TutorialPopup : public Lumo::Popup {
    DESCRIBED(TutorialPopup, Lumo::Popup)

public:
    void SetData(Ref<Sprite> image, const std::string& descriptionKey);

private:
    Ref<Image> m_image;
    Ref<LocalizedRichText> m_description;
};
