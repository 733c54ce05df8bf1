/*
 * Hides the listed buttons each time the popup is enabled and shows them again one by one, each
 * with a label and a tap action. Call EnableButton after OnEnable has run, or the button is hidden
 * again.
 */
#include "tools/scenes/EditorGenericPopup.h"

#include "ui/view/tags/GraphicTags.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"

DESCRIBE(EditorGenericPopup) {
    FIELDS(Buttons);
}

void EditorGenericPopup::OnEnable() {
    Super::OnEnable();
    for (const Ref<Button>& button : Buttons) {
        if (button) button->GetSceneObject()->SetActive(false);
    }
}

void EditorGenericPopup::EnableButton(int number, const std::string& label, std::function<void()> callback) {
    // With three buttons, 1 to 3 pass, while 0, 4 or an empty entry is ignored.
    if (number < 1 || number > static_cast<int>(Buttons.size()) || !Buttons[number - 1]) return;
    const Ref<Button> button = Buttons[number - 1];
    button->GetSceneObject()->SetActive(true);
    if (const Ref<LabelTag> tag = button->GetSceneObject()->GetComponentInChildren<LabelTag>())
        tag->SetContent(label.c_str());
    // An empty callback still leaves a button that closes the popup.
    button->OnClick().Add(this, [this, callback = std::move(callback)] {
        if (callback) callback();
        Close();
    });
}
