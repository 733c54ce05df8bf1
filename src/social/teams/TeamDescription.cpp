#include "social/teams/TeamDescription.h"

#include "ui/localization/Localizer.h"

namespace {

// Each text here is, in English, the description of one of the server's first teams.
constexpr const char* StartingTeamsGroup = "TEAMS/startingTeams"; // unchecked: a group, not a text

} // namespace

std::string ShownTeamDescription(const std::string& description) {
    const Ref<Kestrom::Localizer> localizer = Kestrom::Localizer::Instance();
    const Kestrom::Localizer::Table english = localizer ? localizer->EnglishLocalization() : nullptr;
    const Json* group = english ? english->localization.FindGroup(StartingTeamsGroup) : nullptr;
    if (!group || description.empty()) return description;
    for (const auto& [key, text] : group->Members()) {
        if (text.StringOr("") == description)
            return localizer->GetTranslation(std::string(StartingTeamsGroup) + "/" + key);
    }
    return description;
}
