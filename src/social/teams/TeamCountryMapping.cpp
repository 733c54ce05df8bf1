/*
 * Finds regions by code and lists them in display order. The order depends on localized names, so
 * it is worked out once and cached until the regions are replaced.
 */
#include "social/teams/TeamCountryMapping.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "ui/localization/Localizer.h"

DESCRIBE(TeamCountryMapping::RegionLocalization) {
    FIELDS(englishName, code, nameLocalization, sortingPriority);
}

DESCRIBE(TeamCountryMapping) {
    FIELDS(m_internationalCode, regionLocalizations);
}

std::string TeamCountryMapping::GetLocalizationKey(const std::string& code, bool showAny) const {
    // An empty code stands for any region only when showAny is set; otherwise it is looked up like
    // the rest.
    if (showAny && code.empty()) return GetRegionAny().nameLocalization;
    const auto found = std::ranges::find(regionLocalizations, code, &RegionLocalization::code);
    if (found != regionLocalizations.end()) return found->nameLocalization;
    return regionLocalizations.empty() ? GetRegionAny().nameLocalization : regionLocalizations.front().nameLocalization;
}

TeamCountryMapping::RegionLocalization TeamCountryMapping::GetRegionAny() {
    return {.code = "", .nameLocalization = "REGIONS/ANY", .sortingPriority = 10};
}

// The reference returned points into the cache, so its contents do not outlast a call of
// SetRegionLocalizations.
const std::vector<TeamCountryMapping::RegionLocalization>& TeamCountryMapping::GetSortedRegions() {
    if (!m_cachedSortedList.empty()) return m_cachedSortedList;
    std::vector<std::pair<std::string, RegionLocalization>> named;
    for (const RegionLocalization& region : regionLocalizations) {
        // Each name is localized once here, so that the comparisons need no lookups.
        named.emplace_back(Kestrom::Localizer::Localize(region.nameLocalization), region);
    }
    std::ranges::stable_sort(named, [](const auto& a, const auto& b) {
        // A region of priority 10 comes before one of 0, whatever their names. Equal priorities go
        // by name, and the stable sort keeps the listed order where names are equal too.
        if (a.second.sortingPriority != b.second.sortingPriority) {
            return a.second.sortingPriority > b.second.sortingPriority;
        }
        return a.first < b.first;
    });
    for (auto& [name, region] : named)
        m_cachedSortedList.push_back(std::move(region));
    return m_cachedSortedList;
}

bool TeamCountryMapping::ContainsRegion(const std::string& code) const {
    return std::ranges::find(regionLocalizations, code, &RegionLocalization::code) != regionLocalizations.end();
}

void TeamCountryMapping::SetRegionLocalizations(std::vector<RegionLocalization> regions) {
    regionLocalizations = std::move(regions);
    // Without this, GetSortedRegions would go on giving the old regions.
    m_cachedSortedList.clear();
}
