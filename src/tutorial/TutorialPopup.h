#pragma once

#include "ui/inlevel/LevelPopup.h"

#include "engine/inject/Inject.h"

#include <string>

class Image;
class LocalizedRichText;
class PopupAudio;
class Sprite;

// A picture and a few words that explain something in a level.
class TutorialPopup : public Lumo::Popup {
    DESCRIBED(TutorialPopup, Lumo::Popup)

public:
    void SetData(Ref<Sprite> image, const std::string& descriptionKey);

private:
    void OnOpen() override;
    void OnClose() override;

    Ref<Image> m_image;
    Ref<LocalizedRichText> m_description;
    InjectSibling<PopupAudio> m_popupAudio;
};
