#include "tutorial/TutorialPopup.h"

#include "ui/localization/labels/LocalizedRichText.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

DESCRIBE(TutorialPopup) {
    FIELDS(m_image, m_description);
}

void TutorialPopup::SetData(Ref<Sprite> image, const std::string& descriptionKey) {
    m_image->SetSprite(std::move(image));
    m_description->SetText(descriptionKey);
}
