/*
 * Fills in the language list and acts on a tap. On start it walks the container's buttons once,
 * marks the one for the current locale and gives each a handler that switches the game and closes
 * the popup. It then asks for the font characters that the captions it collected on the way need.
 */
#include "services/settings/LanguagePopup.h"

#include "ui/localization/Localizer.h"

#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"

DESCRIBE(LanguagePopup) {
    FIELDS(m_container, m_selected);
    INJECTS(m_localizer);
}

void LanguagePopup::OnStart() {
    Super::OnStart();
    const std::string current = m_localizer->CurrentLocale();
    std::vector<std::string> names;
    for (const Ref<Button>& button : m_container->GetComponentsInChildren<Button>(Inactive::Include)) {
        // The object's name is passed to SetLocale as it stands, so renaming a button in the scene
        // changes which language it picks.
        const std::string locale = button->GetSceneObject()->Name();
        if (const Ref<Label> name = button->GetComponentInChildren<Label>(Inactive::Include)) {
            names.push_back(name->Text());
        }
        if (locale == current) {
            if (const Ref<Image> image = button->GetComponent<Image>()) image->SetSprite(m_selected);
        }
        button->OnClick().Add(this, [this, locale] {
            m_localizer->SetLocale(locale, {});
            Close();
        });
    }
    // Each language is named in its own letters, which the language being shown may not need anywhere else.
    m_localizer->EnsureFontAtlas(Strings::Join(names, " ")).Subscribe(this, [] {});
}
