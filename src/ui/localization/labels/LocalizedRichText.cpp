/*
 * Builds the shown text from an id and three sets of arguments: authored, set at run time, and
 * localizable. The setters store their values first and then call Localize, which merges the sets,
 * fetches the translation and adjusts direction and alignment. The same method answers a language
 * change, so nothing that was translated is kept between calls.
 */
#include "ui/localization/labels/LocalizedRichText.h"

#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "ui/localization/Localizer.h"
#include "ui/localization/fonts/FontManager.h"

using Kestrom::Localizer;

DESCRIBE(LocalizedRichText) {
    FIELD(m_key).TextId();
    FIELDS(m_arguments, m_useSystemFont);
}

void LocalizedRichText::OnAwake() {
    m_originalFont = GetFont();
    Localize();
    SetTakesHits(false);
    Localizer::OnLocalizationChanged().Add(this, &LocalizedRichText::Localize);
    if (!m_useSystemFont.empty() && FontManager::Instance()) {
        SetFont(FontManager::Instance()->GetOrCreateFontAsset(m_useSystemFont));
    }
}

void LocalizedRichText::SetText(const std::string& textId, const std::string& token) {
    if (textId != m_key) {
        m_key = textId;
        // Clearing is done here because Localize leaves the text alone when there is no id.
        m_key.empty() ? Label::SetText({}) : Localize();
    }
    // Apart from the check of the id, so that the same id with a new token still refreshes the
    // text. An empty token leaves the earlier one in place.
    if (!token.empty()) {
        SetArgument("token", token);
    }
}

void LocalizedRichText::SetArgument(const std::string& name, const TextValue& value) {
    SetSingleArgument(name, value);
    Localize();
}

void LocalizedRichText::SetArguments(const TextArguments& arguments) {
    for (const auto& [name, value] : arguments) {
        SetSingleArgument(name, value);
    }
    Localize();
}

void LocalizedRichText::SetLocalizableArgument(const std::string& name, const std::string& textId) {
    m_unlocalizedArguments.Set(name, textId);
    Localize();
}

void LocalizedRichText::SetSingleArgument(const std::string& name, const TextValue& value) {
    // An authored argument is overwritten in place, and only by the value's text.
    if (const auto authored = std::ranges::find(m_arguments, name, &Argument::name); authored != m_arguments.end()) {
        authored->value = value.text;
    } else {
        m_dynamicArguments.Set(name, value);
    }
}

std::optional<OrderedMap<std::string, std::string>> LocalizedRichText::GetLocalizableArguments() const {
    if (m_unlocalizedArguments.empty()) return std::nullopt;
    OrderedMap<std::string, std::string> translated;
    for (const auto& [name, textId] : m_unlocalizedArguments) {
        translated.Set(name, Localizer::Localize(textId));
    }
    return translated;
}

TextArguments LocalizedRichText::GetArguments() const {
    TextArguments arguments = m_dynamicArguments;
    if (const auto localizable = GetLocalizableArguments()) {
        for (const auto& [name, translation] : *localizable) {
            // Set replaces a run-time value of the same name, while TryAdd below only fills names
            // that are still free. So a translation comes before a run-time value, and that before
            // an authored one.
            arguments.Set(name, translation);
        }
    }
    for (const Argument& authored : m_arguments) {
        arguments.TryAdd(authored.name, authored.value);
    }
    return arguments;
}

void LocalizedRichText::Localize() {
    if (!m_key.empty()) {
        // A backslash followed by an n, two characters in the translation, becomes a line break.
        Label::SetText(Strings::Replace(Localizer::Localize(m_key, GetArguments()), "\\n", "\n"));
    }
    const bool isArabic = Localizer::Instance() && Localizer::Instance()->IsArabic();
    SetRightToLeft(isArabic && !m_key.empty());
    // Centred labels keep their alignment, and the vertical part is kept for all.
    if (const Align alignment = Alignment(); alignment.x == Align::Left.x || alignment.x == Align::Right.x) {
        SetAlignment({isArabic ? Align::Right.x : Align::Left.x, alignment.y});
    }
}

std::vector<std::string> LocalizedRichText::Keys() const {
    std::vector<std::string> keys = m_unlocalizedArguments.Values();
    // The label's own id comes first, even when it is empty.
    keys.insert(keys.begin(), m_key);
    return keys;
}

std::vector<LocalizedElementMarker> LocalizedRichText::Markers() const {
    return LocalizedElementMarker::Of(*this, Keys(), Text());
}
