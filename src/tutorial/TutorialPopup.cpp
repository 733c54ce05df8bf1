/*
 * Fills a popup with a picture and words and plays its sounds, the opening one after the base
 * class has opened and the closing one before it closes.
 */
#include "tutorial/TutorialPopup.h"

#include "level/presentation/audio/PopupAudio.h"
#include "ui/localization/labels/LocalizedRichText.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

DESCRIBE(TutorialPopup) {
    FIELDS(m_image, m_description);
    INJECTS(m_popupAudio);
}

void TutorialPopup::OnOpen() {
    Super::OnOpen();
    m_popupAudio->PopupOpen();
}

void TutorialPopup::OnClose() {
    m_popupAudio->PopupClose();
    Super::OnClose();
}

void TutorialPopup::SetData(Ref<Sprite> image, const std::string& descriptionKey) {
    m_image->SetSprite(std::move(image));
    // Takes a localization key, not finished words.
    m_description->SetText(descriptionKey);
}
