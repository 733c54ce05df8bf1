/*
 * Shows the translation of one id with its authored arguments. It translates on waking, at each
 * language change, and when SetText brings a different id that is not empty. SetArgument stores a
 * value for the next Localize.
 */
#include "ui/localization/labels/LocalizedText.h"

#include "core/util/logging/Debug.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "ui/localization/Localizer.h"

DESCRIBE(LocalizedText) {
    FIELD(m_key).TextId();
    FIELDS(m_Arguments);
}

void LocalizedText::Localize(const SceneObject* target, bool recursively) {
    if (!target) {
        return;
    }
    // The recursive search takes in inactive children too, so that they have the right text when
    // they are shown.
    for (const Ref<LocalizedText>& label : recursively
                                               ? target->GetComponentsInChildren<LocalizedText>(Inactive::Include)
                                               : target->GetComponents<LocalizedText>()) {
        label->Localize();
    }
}

void LocalizedText::OnAwake() {
    Localize();
    Kestrom::Localizer::OnLocalizationChanged().Add(this, [this] { Localize(); });
}

void LocalizedText::SetText(const std::string& textId, const std::string& token) {
    // The id is stored in any case; an empty one leaves the shown text as it is.
    if (std::exchange(m_key, textId) != textId && !textId.empty()) {
        Localize();
    }
    if (!token.empty()) {
        SetArgument("token", token);
    }
}

void LocalizedText::SetArgument(const std::string& name, const TextValue& value) {
    if (const auto authored = std::ranges::find(m_Arguments, name, &Argument::name); authored != m_Arguments.end()) {
        authored->value = value.text;
    } else {
        Debug::LogError("LocalizedText: Invalid argument name: " + name);
    }
}

void LocalizedText::Localize() {
    TextArguments arguments;
    for (const Argument& authored : m_Arguments) {
        // Of two authored arguments with the same name, the first counts.
        arguments.TryAdd(authored.name, authored.value);
    }
    Label::SetText(Kestrom::Localizer::Localize(m_key, arguments));
}

std::vector<LocalizedElementMarker> LocalizedText::Markers() const {
    // The id stands in for the content, so the hash stays the same in every language.
    return LocalizedElementMarker::Of(*this, Keys(), m_key);
}
