/*
 * Keeps the player's name, tag, avatar, ban time and medals in the user prefs, each under its own
 * key. The first four are read from the prefs at each call, so there is no copy to keep in step.
 * Medals live in m_playerMedalContainer and are written out whole after a change. Unlock states
 * are only searched here.
 */
#include "backend/profile/PlayerProfileBase.h"

#include <map>

#include "core/services/IUserPrefs.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "ui/localization/Localizer.h"

namespace Managers {

DESCRIBE(PlayerProfile) {
    FIELD(m_invalidTitle).TextId();
    FIELD(m_invalidText).TextId();
    FIELDS(m_checkForNewBadges, m_checkForTeamsUnlock, m_nameTxt);
    INJECTS(m_userPrefs, m_badgeSpriteMapping, m_coreProgress, m_mailbox);
}

DESCRIBE(PlayerProfile::NameList) {
    FIELDS(prefix, suffix);
}

// unlockedNow is left out of the described fields, which is what keeps it out of the saved text.
DESCRIBE(PlayerProfile::UnlockState) {
    FIELDS(type, id, unlocked);
}

DESCRIBE(PlayerProfile::UnlockData) {
    FIELDS(UnlockStates);
}

void PlayerProfile::Reset() {
    m_checkForNewBadges.StopListening();
    m_checkForTeamsUnlock.StopListening();
    m_isInit = false;
}

// Type and id must both match, since ids may repeat between types: with (PlayerBadge, 3) and
// (Teams, 3) stored in that order, asking for Teams and 3 gives 1.
int PlayerProfile::FindUnlockStateIndex(UnlockType type, int id) const {
    const std::vector<UnlockState>& states = m_unlockData.UnlockStates;
    const auto found =
        std::ranges::find_if(states, [=](const UnlockState& state) { return state.type == type && state.id == id; });
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

std::string PlayerProfile::GetPlayerName() {
    // The random name is stored at once, so later calls return the same one. This is why a getter
    // can write to the prefs.
    if (!m_userPrefs->HasString(PlayerNameKey)) SetPlayerName(GetRandomName());
    return m_userPrefs->GetString(PlayerNameKey);
}

std::string PlayerProfile::GetPlayerNameForRequest() {
    // Only the presence of the key counts, not its text. While it is absent, this may create and
    // store the random name through GetPlayerName.
    return m_userPrefs->HasString(HasServerSetPlayerName) ? "" : GetPlayerName();
}

// In the player's language, or in English for one that has no words of its own.
std::string PlayerProfile::GetRandomName() const {
    const auto lists = FromJsonText<std::map<std::string, NameList>>(m_nameTxt->Text());
    const Ref<Kestrom::Localizer> localizer = Kestrom::Localizer::Instance();
    const std::string locale = localizer ? localizer->CurrentLocale() : std::string();
    // Only the part before the hyphen is looked up: "pt-BR" gives "pt". Without a hyphen, find
    // returns npos and the whole locale is used. With no localizer the locale is empty and the
    // English lists serve, so the JSON must have an "en" entry; at throws if it is missing.
    const auto own = lists.find(locale.substr(0, locale.find('-')));
    const NameList& names = own != lists.end() ? own->second : lists.at("en");
    const auto pick = [](const std::vector<std::string>& words) {
        // at throws on an empty list, so each list needs at least one word.
        return words.at(Random::Range(0, static_cast<int>(words.size())));
    };
    return pick(names.prefix) + " " + pick(names.suffix);
}

void PlayerProfile::SetPlayerName(const std::string& name) {
    m_userPrefs->SetString(PlayerNameKey, name);
}

std::string PlayerProfile::GetPlayerTag() const {
    return m_userPrefs->GetString(PlayerTagKey);
}

void PlayerProfile::SetPlayerTag(const std::string& tag) {
    m_userPrefs->SetString(PlayerTagKey, tag);
}

int PlayerProfile::GetPlayerAvatar() {
    // Unlike the name, the default is not written back; the key stays absent until an avatar is
    // set.
    return m_userPrefs->GetInt(PlayerBadgeKey, DefaultAvatarId);
}

void PlayerProfile::SetPlayerAvatarIndex(int avatar) {
    m_userPrefs->SetInt(PlayerBadgeKey, avatar);
}

std::int64_t PlayerProfile::GetSocialBanExpiryTime() const {
    return m_userPrefs->GetLong(SocialBanKey);
}

void PlayerProfile::SetSocialBanExpiryTime(std::int64_t time) {
    m_userPrefs->SetLong(SocialBanKey, time);
}

void PlayerProfile::AddEventMedal(MedalTypes type, int amount) {
    m_playerMedalContainer.AddMedal(type, amount);
    SaveMedalsData();
}

void PlayerProfile::SaveMedalsData() {
    // Writes the whole container, replacing the earlier text.
    m_userPrefs->SetString(PlayerEventMedals, ToJsonText(m_playerMedalContainer));
}

} // namespace Managers
