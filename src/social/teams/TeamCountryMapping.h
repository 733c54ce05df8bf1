#pragma once

#include <string>
#include <vector>

#include "engine/scene/DataAsset.h"

// The regions that a team may name as its own, as their codes and the ids of their names.
class TeamCountryMapping : public DataAsset {
    DESCRIBED(TeamCountryMapping, DataAsset)

public:
    struct RegionLocalization {
        DESCRIBED(RegionLocalization)

        std::string englishName;
        std::string code;
        std::string nameLocalization;
        // Higher first.
        int sortingPriority = 0;
    };

    static constexpr const char* RegionsLocalizationGroup = "REGIONS";

    // "REGIONS/ANY" for no code when any region is offered; the first region's name for an unknown code.
    std::string GetLocalizationKey(const std::string& code, bool showAny) const;
    static RegionLocalization GetRegionAny();
    // By priority, then by their names in the language of the first call.
    const std::vector<RegionLocalization>& GetSortedRegions();
    bool ContainsRegion(const std::string& code) const;
    const std::vector<RegionLocalization>& GetRegions() const { return regionLocalizations; }
    const std::vector<RegionLocalization>& Countries() const { return regionLocalizations; }
    void SetRegionLocalizations(std::vector<RegionLocalization> regions);
    const std::string& GetInternationalCode() const { return m_internationalCode; }

private:
    std::string m_internationalCode = "XD";
    std::vector<RegionLocalization> regionLocalizations;
    std::vector<RegionLocalization> m_cachedSortedList;
};
