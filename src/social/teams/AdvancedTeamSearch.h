/*
 * Keeps the filters of a team search and the widgets that show them. The filters sit together in
 * one struct, which GetSearchParameters hands out as a const reference, so a reader gets the
 * current values and the toggle, step and region methods are there to change them.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "social/teams/TeamRequest.h"

class Button;
class Label;
class LocalizedRichText;
class SceneObject;
class TeamCountryMapping;

// The filters of a team search: a region, the least and the most members, and whether full or closed teams count.
class AdvancedTeamSearch : public Behaviour {
    DESCRIBED(AdvancedTeamSearch, Behaviour)

public:
    struct AdvancedSearchParameters {
        DESCRIBED(AdvancedSearchParameters)

        // The search's query, in this order.
        TeamRequest::SearchParameters GetServerRequestHashable() const;

        // Starts empty. The region popup names the row with an empty code "Any".
        std::string RegionCode;
        int MinSize = 1;
        int MaxSize = 50;
        bool ShowFull = true;
        bool ShowClosed = true;
    };

    bool AdvancedSearchEnabled() const { return m_advancedSearchEnabled; }
    const AdvancedSearchParameters& GetSearchParameters() const { return m_searchParameters; }
    void ToggleAdvancedSearch();
    void ChooseRegion();
    void IncreaseMinimumMembers();
    void DecreaseMinimumMembers();
    void IncreaseMaximumMembers();
    void DecreaseMaximumMembers();
    void ToggleFullTeams();
    void ToggleClosedTeams();
    void RefreshUI();

private:
    void OnEnable() override;

    Ref<TeamCountryMapping> m_countryMapping;
    Ref<SceneObject> m_advancedParametersContainer;
    Ref<Button> m_showButton;
    Ref<Button> m_closeButton;
    Ref<LocalizedRichText> m_regionText;
    Ref<LocalizedRichText> m_showFullText;
    Ref<LocalizedRichText> m_showClosedText;
    Ref<Label> m_minimumMembersText;
    Ref<Label> m_maximumMembersText;
    std::string m_showLocalizationKey = "GENERIC/yes";
    std::string m_hideLocalizationKey = "GENERIC/no";
    // Kept apart from the filters: GetSearchParameters returns them even while this is false, so a
    // caller that cares has to ask AdvancedSearchEnabled as well.
    bool m_advancedSearchEnabled = false;
    AdvancedSearchParameters m_searchParameters;
    bool m_initialized = false;
};
