#pragma once

#include "engine/ui/text/Label.h"
#include "ui/localization/labels/ILocalizedElement.h"

// The label of nearly every screen. It holds a text id and arguments, and shows the translation, anew whenever the
// language changes. In Arabic it runs from right to left, and left alignment becomes right; in other languages right
// becomes left. Authored as its id, or as {"key": "SHOP/title", "style": "heading"}.
//
// SetText takes an id and Text gives the translation. Seen as a plain Label, one without an id shows any text.
class LocalizedRichText : public RichText, public ILocalizedElement {
    DESCRIBED(LocalizedRichText, RichText)

public:
    using Argument = AuthoredArgument;

    void SetText(const std::string& textId, const std::string& token = {}) override;
    const std::string& LocalizationKey() const { return m_key; }

    // Arguments stay when the id or the language changes.
    void SetArgument(const std::string& name, const TextValue& value) override;
    void SetArguments(const TextArguments& arguments);
    // An argument that is itself translated. It comes before any other of its name.
    void SetLocalizableArgument(const std::string& name, const std::string& textId);
    void Localize();

    std::vector<std::string> Keys() const override;
    std::vector<LocalizedElementMarker> Markers() const override;
    bool IsValid() const override { return IsActiveAndEnabled(); }
    Color TextColor() const override { return GetColor(); }
    void SetTextColor(Color color) override { SetColor(color); }

protected:
    void OnAwake() override;

private:
    void SetSingleArgument(const std::string& name, const TextValue& value);
    // The translations of the localizable arguments, or nothing when there are none.
    std::optional<OrderedMap<std::string, std::string>> GetLocalizableArguments() const;
    TextArguments GetArguments() const;

    std::string m_key;
    // The font it woke with, before any device font took its place.
    Ref<Font> m_originalFont;
    std::vector<Argument> m_arguments;
    // Part of the file name of a device font to use instead of the style's.
    std::string m_useSystemFont;

    TextArguments m_dynamicArguments;
    OrderedMap<std::string, std::string> m_unlocalizedArguments;
};
