#pragma once

#include "engine/ui/text/Label.h"
#include "ui/localization/labels/ILocalizedElement.h"

// The simpler localized label: no tags, no change of direction, and only the arguments that were authored.
class LocalizedText : public Label, public ILocalizedElement {
    DESCRIBED(LocalizedText, Label)

public:
    using Argument = AuthoredArgument;

    static void Localize(const SceneObject* target, bool recursively);

    void SetText(const std::string& textId, const std::string& token = {}) override;
    // Shows at the next rendering.
    void SetArgument(const std::string& name, const TextValue& value) override;
    void Localize();

    std::vector<std::string> Keys() const override { return {m_key}; }
    std::vector<LocalizedElementMarker> Markers() const override;
    bool IsValid() const override { return IsActiveAndEnabled(); }
    Color TextColor() const override { return GetColor(); }
    void SetTextColor(Color color) override { SetColor(color); }

private:
    void OnAwake() override;

    std::string m_key;
    std::vector<Argument> m_Arguments;
};
