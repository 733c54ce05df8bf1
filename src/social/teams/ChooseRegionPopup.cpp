/*
 * Fills a popup with one button per region, copied from a template, and hands the chosen code to
 * the opener's callback. A press on a row stores its code and then closes, and Close is the one
 * place that calls back. The stored code starts as the current selection, so Close needs no
 * separate case for a player who picked nothing.
 */
#include "social/teams/ChooseRegionPopup.h"

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/util/scene/AddView.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(ChooseRegionPopup) {
    FIELDS(m_buttonsParent, m_buttonPrefab, m_countryMapping);
    INJECTS(m_sceneObjectFactory);
    STATE(m_selectedCountry);
}

void ChooseRegionPopup::Setup(const std::string& currentSelection, bool showAny, Callback callback) {
    m_selectedCountry = currentSelection;
    m_callback = std::move(callback);
    m_regions.clear();
    if (showAny) m_regions.push_back(TeamCountryMapping::GetRegionAny());
    const auto& sorted = m_countryMapping->GetSortedRegions();
    m_regions.insert(m_regions.end(), sorted.begin(), sorted.end());
    // Only the copies are meant to be seen. Each is filled first and switched on at the end of its
    // turn in the loop.
    m_buttonPrefab->GetSceneObject()->SetActive(false);
    for (const TeamCountryMapping::RegionLocalization& region : m_regions) {
        const Ref<Button> row = AddView(*m_sceneObjectFactory, m_buttonPrefab, m_buttonsParent.Get());
        row->GetSceneObject()->SetName("Region" + (region.code.empty() ? std::string("Any") : region.code));
        // The row is still inactive here, so the search has to include inactive objects to find
        // its label.
        row->GetSceneObject()
            ->GetComponentInChildren<LocalizedRichText>(Inactive::Include)
            ->SetText(region.nameLocalization);
        // Copied into the listener, because the loop's reference points into m_regions, which the
        // next Setup clears.
        const std::string code = region.code;
        row->OnClick().Add(this, [this, code] { CountryClicked(code); });
        row->GetSceneObject()->SetActive(true);
    }
}

void ChooseRegionPopup::CountryClicked(const std::string& code) {
    m_selectedCountry = code;
    // The code must be stored before this call, since Close passes m_selectedCountry to the
    // callback.
    Close();
    EventManager::Send(Event_UIAudio_Button("select"));
}

void ChooseRegionPopup::Close() {
    // A repeated close goes straight to the base class, so the callback is not run a second time.
    if (m_answered || IsClosing()) return UI::Popup::Close();
    // Set before anything else runs, so a callback that closes the popup again meets the check
    // above.
    m_answered = true;
    EventManager::Send(Event_UIAudio_Button("back"));
    UI::Popup::Close();
    if (m_callback) m_callback(m_selectedCountry);
}
