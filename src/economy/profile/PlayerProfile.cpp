/*
 * Keeps the player's unlocks, name and avatar in the user prefs and brings them in line with the
 * server. Init loads the stored state, SetPlayerResponse takes over what the server reports, and
 * Unlock saves after each change. Changes by the player go the other way: the update methods all
 * lead to SendProfile, which shows a spinner, waits for the server and adopts the new values only
 * if it accepts them.
 */
#include "economy/profile/PlayerProfile.h"

#include "backend/profile/CoreProgressBase.h"
#include "backend/profile/PlayerMedalContainer.h"
#include "backend/requests/PlayerRequests.h"
#include "backend/requests/ServerRequestHandler.h"
#include "backend/responses/PlayerStateRecords.h"
#include "config/parameters/MetaGameParameters.h"
#include "config/parameters/RewardConfigData.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/assets/GameEventPayloads.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "economy/config/RewardConfig.h"
#include "engine/async/Subject.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "engine/reflect/ValueReader.h"
#include "engine/scene/Time.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/diagnostics/NetworkErrorPopup.h"
#include "services/mailbox/IInternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/MessagePopup.h"
#include "ui/popups/generic/SpinnerPopup.h"

// Accepts null, since an event may carry no callback.
void GameEventExtensions::Complete(const Ref<CallbackData>& data) {
    if (data) data->OnComplete();
}

namespace PaddockMeta {

DESCRIBE(PlayerProfile) {
    INJECTS(m_serverRequestHandler, m_rewardConfig, m_metaGameParameters);
    METHODS(CheckForTeamsUnlocked);
}

void PlayerProfile::SendAnalytics(const std::string& action, const std::string& value) {
    AnalyticsManager::SendAnalyticEvent("profile_action", {{"profile_interaction", action}, {"object_id", value}});
}

void PlayerProfile::Init(InitCallback onInitDone) {
    // Only the first call does any work. A later one returns without calling onInitDone.
    if (std::exchange(m_isInit, true)) return;
    m_checkForNewBadges.StartListening(this);
    m_checkForTeamsUnlock.StartListening(this);

    const std::string unlocks = m_userPrefs->GetString(PlayerProfileUnlocksKey, "{}");
    // Text that can't be parsed gives empty unlock data instead of stopping the start. The style
    // has to match the one SaveUnlockData writes with.
    m_unlockData = TryFromJsonText<UnlockData>(unlocks, JsonStyle::Plain()).value_or(UnlockData());
    const std::string medals = m_userPrefs->GetString(PlayerEventMedals, "{}");
    m_playerMedalContainer = TryFromJsonText<PlayerMedalContainer>(medals).value_or(PlayerMedalContainer());

    // Without a last user id the starting avatar is set here, unless the configured id is 0 or
    // less, which leaves the avatar untouched.
    if (m_userPrefs->LastUserId().empty()) {
        const int avatar = m_metaGameParameters->Data().initialAvatarId;
        if (avatar > 0) SetPlayerAvatarIndex(avatar);
        m_mailbox->Post<CheckCustomAvatarsMessage>();
    }
    onInitDone(GetTypeInfo());
}

void PlayerProfile::SetPlayerResponse(const PlayerProfileResponse& profile) {
    // An emblem of 0 or less means that the server has none, so the configured starting avatar is
    // used.
    SetPlayerAvatarIndex(profile.Emblem > 0 ? profile.Emblem : m_metaGameParameters->Data().initialAvatarId);
    if (!profile.Nickname.empty()) {
        // Written once: the first nickname the server sends stays under this key, while
        // SetPlayerName follows each later one.
        if (!m_userPrefs->HasString(HasServerSetPlayerName))
            m_userPrefs->SetString(HasServerSetPlayerName, profile.Nickname);
        SetPlayerName(profile.Nickname);
    }
    if (!profile.Tag.empty()) {
        // The old tag must be read before the new one is stored. A first tag is no account change,
        // only a different tag replacing a stored one.
        const std::string storedTag = GetPlayerTag();
        if (!storedTag.empty() && storedTag != profile.Tag) m_isAccountChanged = true;
        SetPlayerTag(profile.Tag);
    }
    SetSocialBanExpiryTime(profile.SocialBanExpiryTime);
    SetUnlockedAvatars(profile.UnlockedAvatars);
    // Sent last, so that listeners find the avatar, name, tag, ban and unlocks already updated.
    EventManager::Send(SimpleEvent::PlayerProfileChanged);
}

bool PlayerProfile::IsUnlocked(UnlockType type, int id) const {
    const int index = FindUnlockStateIndex(type, id);
    // A negative index means that no state is stored for this type and id, which counts as locked.
    return index >= 0 && m_unlockData.UnlockStates[index].unlocked;
}

bool PlayerProfile::IsUnlockedNow(UnlockType type, int id) const {
    const int index = FindUnlockStateIndex(type, id);
    return index >= 0 && m_unlockData.UnlockStates[index].IsUnlockedNow();
}

void PlayerProfile::Unlock(UnlockType type, int id, bool isNew) {
    const int index = FindUnlockStateIndex(type, id);
    // Reuses the existing state, so a type and id that are already known get no second entry.
    UnlockState& state = index >= 0 ? m_unlockData.UnlockStates[index] : m_unlockData.UnlockStates.emplace_back();
    state.type = type;
    state.id = id;
    state.Unlock();
    // An unlock that isn't new, such as one reported by the server, leaves the mark for showing it
    // to the player unset.
    if (isNew) state.UnlockNow();
    SaveUnlockData();
}

void PlayerProfile::ResetUnlockedNow(UnlockType type, int id) {
    const int index = FindUnlockStateIndex(type, id);
    if (index >= 0) m_unlockData.UnlockStates[index].ResetUnlockNow();
}

void PlayerProfile::SetUnlockedAvatars(const std::vector<int>& avatars) {
    for (const int avatar : avatars) {
        // Only missing avatars are unlocked, which spares a save for each known one. Nothing is
        // ever locked again here: an avatar absent from the list keeps its state.
        if (!IsUnlocked(UnlockType::PlayerBadge, avatar)) Unlock(UnlockType::PlayerBadge, avatar, false);
    }
}

void PlayerProfile::SaveUnlockData() {
    m_userPrefs->SetString(PlayerProfileUnlocksKey, ToJsonText(m_unlockData, JsonStyle::Plain()));
}

int PlayerProfile::GetNextLevelToUnlockAvatar() const {
    int next = 0;
    for (const AvatarReward& reward : m_rewardConfig->Data().Avatars) {
        // Finds the lowest reward level above the current one, with 0 standing for none found yet.
        // At level 20 with rewards at 10, 40 and 25, it skips 10, takes 40 and then settles on 25.
        if (reward.level > m_coreProgress->CurrentSagaLevel() && (next == 0 || reward.level < next))
            next = reward.level;
    }
    return next;
}

void PlayerProfile::CheckForTeamsUnlocked(Ref<CallbackData> data) {
    GameEventExtensions::Complete(data);
}

std::int64_t PlayerProfile::GetInitialSeed() {
    if (!m_userPrefs->HasString(PlayerInitialSeed)) m_userPrefs->SetLong(PlayerInitialSeed, Time::UtcMilliseconds());
    return m_userPrefs->GetLong(PlayerInitialSeed);
}

bool PlayerProfile::IsSocialBanActive() const {
    // Until the prefs are initialized no ban is reported. The expiry time is compared in UTC
    // milliseconds, and the ban is over at that very moment.
    return m_userPrefs->IsInit() && GetSocialBanExpiryTime() > Time::UtcMilliseconds();
}

void PlayerProfile::UpdatePlayerProfile(const std::string& name, int avatar, Delegate<void(bool)> onDone) {
    SendProfile(name, avatar, std::move(onDone)).Start(this);
}

void PlayerProfile::UpdatePlayerAvatar(int avatar, Delegate<void(bool)> onDone) {
    // The request carries both name and avatar, so the current name is sent along unchanged.
    UpdatePlayerProfile(GetPlayerName(), avatar, std::move(onDone));
}

Observable<bool> PlayerProfile::UpdatePlayerAvatarAsObservable(int avatar) {
    // A replaying subject, so that a caller who subscribes after the answer has arrived still
    // receives it.
    const ReplaySubject<bool> result;
    UpdatePlayerAvatar(avatar, {this, [result](bool success) { result.CompleteWith(success); }});
    return result;
}

// Name and callback are taken by value, because the routine goes on after its caller has returned
// and references could dangle by then.
Routine PlayerProfile::SendProfile(std::string name, int avatar, Delegate<void(bool)> onDone) {
    const Ref<SpinnerPopup> spinner = PopupHost::Show<SpinnerPopup>();
    const auto request = std::make_shared<ProfileUpdateRequest>(name, avatar);
    co_await m_serverRequestHandler->Run(request, {});
    if (spinner) spinner->Close();
    DEBUG_LOG("[ClientOperationManager] Sent player name to server: {0}, result: {1}", name,
              EnumName(request->ErrorCode));

    const bool accepted = request->ErrorCode == GameRequestError::NoError;
    if (accepted) {
        // The local profile changes only here, so a refused request leaves the old name and avatar
        // in place.
        AdoptProfile(name, avatar);
    } else {
        ShowRefusal(request->ErrorCode);
    }
    onDone(accepted);
}

void PlayerProfile::AdoptProfile(const std::string& name, int avatar) {
    // Both comparisons need the old values, so they must come before the setters. An avatar-only
    // update thus sends no name event as long as the name is the same.
    if (name != GetPlayerName()) SendAnalytics("name_changed", name);
    if (avatar != GetPlayerAvatar()) SendAnalytics("avatar_changed", Format("avatar_{0}", avatar));
    SetPlayerName(name);
    SetPlayerAvatarIndex(avatar);
}

void PlayerProfile::ShowRefusal(GameRequestError error) const {
    // Only a ServerError is shown as invalid input. Every other error gets the network popup.
    if (error == GameRequestError::ServerError) {
        PopupHost::Show<MessagePopup>({{"title", m_invalidTitle}, {"message", m_invalidText}});
    } else {
        PopupHost::Show<NetworkErrorPopup>();
    }
}

} // namespace PaddockMeta
