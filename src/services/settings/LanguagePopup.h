#pragma once

#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class Sprite;
namespace Kestrom {
class Localizer;
}

// A button for each language, named by its locale. Choosing one switches the game to it and closes.
class LanguagePopup : public UI::Popup {
    DESCRIBED(LanguagePopup, UI::Popup)

private:
    void OnStart() override;

    // Holds the buttons.
    Ref<SceneObject> m_container;
    // The current language's button shows this.
    Ref<Sprite> m_selected;
    Inject<Kestrom::Localizer> m_localizer;
};
