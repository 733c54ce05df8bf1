/*
 * From OnStart on, passes the field's whole text to the localizer at each change, and ignores the
 * result, since the request itself brings in the fonts.
 */
#include "ui/localization/labels/TypedLetters.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/TextInput.h"
#include "ui/localization/Localizer.h"

DESCRIBE(TypedLetters) {}

void TypedLetters::OnStart() {
    Super::OnStart();
    const Ref<TextInput> input = GetSceneObject()->GetComponent<TextInput>();
    // Without a field on this object there is nothing to listen to.
    if (!input) return;
    input->ValueChanged().Add(this, [this](const std::string& text) {
        if (const Ref<Kestrom::Localizer> localizer = Kestrom::Localizer::Instance()) {
            localizer->EnsureFontAtlas(text).Subscribe(this, [](bool) {});
        }
    });
}
