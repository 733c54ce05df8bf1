/*
 * Holds the grant from the first player state after a start or Reset until it is consumed. The
 * config and the player state arrive independently: Init switches the feature on from one, and
 * SetPlayerStateResponse takes the status from the other. Active needs both, and a level that is
 * not a tutorial.
 */
#include "level/hud/brewer/BrewerManager.h"

#include "backend/profile/CoreProgressBase.h"
#include "backend/responses/PlayerStateResponse.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/services/IUserPrefs.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "level/model/CoreLevelManager.h"
#include "level/model/LevelRules.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"

#include "core/util/rules/GameUtils.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/TypeInfo.h"

#include <memory>
#include <utility>

DESCRIBE(BrewerManager) {
    FIELDS(m_chillingWindFloater, m_ducklingRainFloater, m_flowerSproutFloater);
    STATE(m_eventId);
    INJECTS(m_gameParameters, m_userPrefs, m_mailbox, m_progress, m_coreLevelManager);
}

void BrewerManager::Init(Delegate<void(const TypeInfo&)> onInitDone) {
    m_gameParameters->AppConfigLoaded().WhereTrue().First().Subscribe(m_disposables, [=, this] {
        // A missing config counts as disabled, but initialization still completes and reports
        // back.
        const auto& config = m_gameParameters->Data().brewerConfig;
        m_isEnabled = config && config->enabled;
        m_initialized = true;
        onInitDone(GetTypeInfo());
    });
}

void BrewerManager::Reset() {
    // Drops a wait for the config that Init may have left pending.
    m_disposables.Clear();
    ConsumeBrewerBonus();
    m_isEnabled = false;
    m_canActivate = true;
    m_initialized = false;
}

void BrewerManager::SetPlayerStateResponse(const PlayerStateResponse& state) {
    // The id follows every response, while the status is kept from the first. If "a" is followed
    // by "b", EventId() gives "b" and ActiveBooster() still answers for "a".
    m_eventId = state.BrewerStatus ? state.BrewerStatus->Id : "";
    if (!std::exchange(m_canActivate, false)) return;

    m_brewerStatus = state.BrewerStatus;
    // The flag is kept in the user's preferences, so later runs do not announce the popup again
    // while it is set.
    if (!m_eventId.empty() && !BrewerPopupShown()) {
        SetBrewerPopupShown(true);
        m_mailbox->AddMessage(std::make_shared<ShowBrewerPopupMessage>());
    }
    // Sent after the status is stored, as Active() reads it. The value can be false.
    m_activeSubject.Emit(Active());
}

bool BrewerManager::Active() const {
    return m_isEnabled && m_brewerStatus && !m_brewerStatus->Id.empty() &&
           !GameUtils::IsTutorialLevel(*m_coreLevelManager, m_progress->CurrentSagaLevel());
}

BoosterType BrewerManager::ActiveBooster() const {
    if (!m_brewerStatus || !m_brewerStatus->Powerup) return BoosterType::None;
    // An id that names no known booster gives None, and so no floater.
    return ParseEnum<BoosterType>(m_brewerStatus->Powerup->Id).value_or(BoosterType::None);
}

void BrewerManager::ConsumeBrewerBonus() {
    m_eventId.clear();
    m_brewerStatus.reset();
}

Ref<RewardObjectFloater> BrewerManager::GetFloater() const {
    switch (ActiveBooster()) {
        case BoosterType::ChillingWind: return m_chillingWindFloater;
        case BoosterType::DucklingRain: return m_ducklingRainFloater;
        case BoosterType::FlowerSprout: return m_flowerSproutFloater;
        default: return {};
    }
}

bool BrewerManager::BrewerPopupShown() const {
    return m_userPrefs->GetBool(POPUP_SHOWN_KEY);
}

void BrewerManager::SetBrewerPopupShown(bool shown) {
    m_userPrefs->SetBool(POPUP_SHOWN_KEY, shown);
}
