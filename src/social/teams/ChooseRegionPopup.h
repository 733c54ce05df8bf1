#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/inject/Inject.h"
#include "social/teams/TeamCountryMapping.h"
#include "ui/popups/Popup.h"

class Button;
class SceneObjectFactory;
class Transform;

// The list of regions to pick one from. Closing without a pick answers with the region it was opened with.
class ChooseRegionPopup : public UI::Popup {
    DESCRIBED(ChooseRegionPopup, UI::Popup)

public:
    using Callback = std::function<void(const std::string& code)>;

    void Setup(const std::string& currentSelection, bool showAny, Callback callback);
    void CountryClicked(const std::string& code);
    void Close() override;
    bool ShowPopupPreview(int /*state*/) override { return false; }

private:
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Ref<Transform> m_buttonsParent;
    Ref<Button> m_buttonPrefab;
    Ref<TeamCountryMapping> m_countryMapping;
    std::string m_selectedCountry;
    Callback m_callback;
    std::vector<TeamCountryMapping::RegionLocalization> m_regions;
    bool m_answered = false;
};
