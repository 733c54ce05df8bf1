/*
 * Listens from OnAwake on to the TextInput beside it, and passes the field's whole text, not just
 * the new letter, to the localizer.
 */
#include "ui/localization/fonts/TypedLetters.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/TextInput.h"
#include "ui/localization/Localizer.h"

DESCRIBE(TypedLetters) {}

void TypedLetters::OnAwake() {
    GetComponent<TextInput>()->ValueChanged().Add(this, [this](const std::string& text) {
        if (const Ref<Kestrom::Localizer> localizer = Kestrom::Localizer::Instance()) {
            localizer->EnsureFontAtlas(text).Subscribe(this, [](bool) {});
        }
    });
}
