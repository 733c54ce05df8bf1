/*
 * Decides whether the win popup shows event tokens and then runs their timed appearance. Show
 * checks the event and picks the count, and CelebrityEventTokensFlow dresses the tokens and
 * reveals their root. With a doubler it also starts CountDownDoubler, which runs beside it and
 * takes the extra token away when the time is up.
 */
#include "level/results/complete/LevelCompleteEventTokens.h"

#include "backend/operations/ITeamVsTeamEventManager.h"
#include "backend/responses/TeamVsTeamEventResponse.h"
#include "core/util/runtime/DateTimeUtils.h"
#include "economy/sprites/TeamVsTeamSpriteMapping.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/localization/MetaUtils.h"

namespace {

constexpr const char* TokenSound = "ui_event_celebrity_token_appear";
constexpr float TokenSeconds = 0.3f;

} // namespace

DESCRIBE(LevelCompleteEventTokens) {
    FIELDS(m_celebrityEventRoot, m_celebrityEventTokens, m_celebrityEventTokenDoubler,
           m_celebrityEventTokenDoublerTimeLeft);
    INJECTS(m_tvtEventManager, m_celebritySpriteMapping);
}

void LevelCompleteEventTokens::Show() {
    const auto event = m_tvtEventManager->GetCurrentEvent();
    if (event && event->Progress &&
        m_tvtEventManager->GetCurrentRewardDay(event) == m_tvtEventManager->GetActiveRound(event->EventId)) {
        StartRoutine(
            CelebrityEventTokensFlow(m_tvtEventManager->TokenDoublerActive().Value() ? 2 : 1, event->Progress->Team));
    }
}

Routine LevelCompleteEventTokens::CelebrityEventTokensFlow(int tokenCount, int team) {
    // Tokens past the count are switched off, so with a count of 1 only the first stays on. The
    // sprites are set while the wait before the reveal is still ahead.
    for (int token = 0; token < std::ssize(m_celebrityEventTokens); ++token) {
        m_celebrityEventTokens[token]->GetSceneObject()->SetActive(token < tokenCount);
        m_celebrityEventTokens[token]->SetSprite(
            m_celebritySpriteMapping->GetTokenSprite(static_cast<TvT::Team>(team)));
    }
    co_await Seconds(TokenSeconds);
    m_celebrityEventRoot->SetActive(true);
    AudioWrapper::Instance().PostEvent(TokenSound);
    if (m_tvtEventManager->HasTokenDoubler()) {
        // Not awaited, since the countdown may last far longer than the second sound's delay.
        StartRoutine(CountDownDoubler());
        co_await Seconds(TokenSeconds);
        AudioWrapper::Instance().PostEvent(TokenSound);
    }
}

Routine LevelCompleteEventTokens::CountDownDoubler() {
    m_celebrityEventTokenDoubler->SetActive(true);
    // Worked out afresh at each call, so the text follows the clock and doesn't drift with the
    // waits.
    const auto timeLeft = [this] {
        return m_tvtEventManager->GetTokenDoublerLocalEndTime() - DateTimeUtils::LocalNow();
    };
    while (timeLeft() > TimeSpan::Zero()) {
        m_celebrityEventTokenDoublerTimeLeft->SetText(MetaUtils::ParseTime(timeLeft()));
        co_await RealSeconds(1);
    }
    m_celebrityEventTokenDoubler->SetActive(false);
    // The last token stands for the doubled one; back() needs a list that isn't empty.
    m_celebrityEventTokens.back()->GetSceneObject()->SetActive(false);
}
