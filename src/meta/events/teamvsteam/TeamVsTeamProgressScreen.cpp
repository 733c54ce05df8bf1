/*
 * Shows both groups as avatars beside a tug-of-war meter and plays what has changed since the last
 * visit. The avatars are built once, by whichever of three callbacks first finds an event with
 * progress. After the screen has appeared, the meter stands on the last seen score while token
 * flyers leave the avatars with new points. A shared counter tracks the flyers still under way,
 * and when it reaches zero the meter is released and walks point by point to the server's score.
 * Reaching the last target sets off the characters' reactions.
 */
#include "meta/events/teamvsteam/TeamVsTeamProgressScreen.h"

#include <algorithm>

#include "backend/profile/FrameBadge.h"
#include "core/util/random/CosmeticRandom.h"
#include "core/util/scene/LevelFactories.h"
#include "core/util/ui/RectTransformExtensions.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/profile/PlayerProfile.h"
#include "economy/sprites/TeamVsTeamSpriteMapping.h"
#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/RightToLeftMirror.h"
#include "engine/ui/text/Label.h"
#include "meta/events/teamvsteam/TeamVsTeamCharacters.h"
#include "meta/events/teamvsteam/TeamVsTeamEventInfoPopup.h"
#include "meta/events/teamvsteam/TeamVsTeamEventManager.h"
#include "meta/events/teamvsteam/TeamVsTeamEventToken.h"
#include "meta/events/teamvsteam/TeamVsTeamRewardViews.h"
#include "ui/localization/Localizer.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(TeamVsTeamPlayerAvatar) {
    FIELDS(m_badge, m_tokenCount, m_tokenCountOrigPos, m_frameTeam);
    OPTIONAL_FIELDS(m_vfx);
    STATE(PlayerTag, PlayerTeam);
}

DESCRIBE(CompetitionMeter) {
    FIELDS(m_teamMeterLeft, m_teamMeterRight, m_flagCounter, m_flyerTargetTeamA, m_flyerTargetTeamB, m_length,
           m_scoreLeft, m_scoreRight, m_infoPopup);
    OPTIONAL_FIELDS(m_updateTugOfWarDelay, m_tugOfWarStruggleAmount, m_tugOfWarStruggleRange);
    STATE(m_value, m_tugOfWarScore, m_tugOfWarAnimationEnabled);
}

DESCRIBE(TeamVsTeamProgressScreen) {
    FIELDS(m_competitionMeter, m_infoRewardBubble, m_tokenFlyerTemplate, m_flyerTargetTeamA, m_flyerTargetTeamB,
           m_membersContainerTeamA, m_membersContainerTeamB, m_playerAvatarTemplate, m_nameTeamA, m_nameTeamB,
           m_characterLoaderTeamA, m_characterLoaderTeamB, m_teamA, m_teamB);
    OPTIONAL_FIELDS(m_flyerDelay);
    INJECTS(m_infoPopup, m_eventManager, m_sceneObjectFactory, m_spriteMapping, m_playerProfile);
    STATE(m_appeared, m_avatarsTeamA, m_avatarsTeamB);
}

namespace {

// Used for the player's own frame alone; other avatars keep the frame colour of their template.
const Color OwnFrameTeamA{0.333f, 0.824f, 0.988f, 1};
const Color OwnFrameTeamB{1, 0.749f, 0.137f, 1};

} // namespace

// ---- Avatar ----

void TeamVsTeamPlayerAvatar::OnAwake() {
    // Kept because AnimateTokenCount fades the label out and needs the full colour back for its
    // next run.
    m_tokenCountOrigColor = m_tokenCount->GetColor();
    m_tokenCount->GetSceneObject()->SetActive(false);
}

void TeamVsTeamPlayerAvatar::SetOwnPlayer(bool own) {
    for (const Ref<SceneObject>& effect : m_vfx) {
        if (effect) effect->SetActive(own);
    }
    if (!own) {
        GetTransform()->SetLocalScale(Vector3(1));
        return;
    }
    GetTransform()->SetLocalScale(Vector3(1.2f));
    // The colour depends on PlayerTeam, so that must be set before this call, as BuildRow does.
    // With neither side the frame keeps its colour.
    if (PlayerTeam == TvT::Team::TeamA) m_frameTeam->SetColor(OwnFrameTeamA);
    if (PlayerTeam == TvT::Team::TeamB) m_frameTeam->SetColor(OwnFrameTeamB);
}

Routine TeamVsTeamPlayerAvatar::AnimateTokenCount(int tokens) {
    // Starts from the fixed marker and not from the label, which an earlier run has left displaced
    // and faded.
    const Vector3 start = m_tokenCountOrigPos->Position();
    m_tokenCount->GetTransform()->SetPosition(start);
    m_tokenCount->SetColor(m_tokenCountOrigColor);
    m_tokenCount->GetSceneObject()->SetActive(true);
    m_tokenCount->SetText("+" + std::to_string(tokens));

    co_await Tween::MoveY(m_tokenCount->GetSceneObject(), start.y - 0.5f, 0.5f).Ease(Ease::Back::Out).Delay(0.1f);
    co_await Seconds(0.5);
    co_await Tween::Value(this, 1.0f, 0.0f, 1.0f, [this](float alpha) { m_tokenCount->SetAlpha(alpha); }).Delay(0.1f);
    m_tokenCount->GetSceneObject()->SetActive(false);
}

// ---- Meter ----

void CompetitionMeter::OnAwake() {
    // SetTugOfWarValue overwrites both widths, so the lengths at an even score are taken here,
    // before the first value is set.
    m_meterLeftOrigLength = m_teamMeterLeft->SizeDelta().x;
    m_meterRightOrigLength = m_teamMeterRight->SizeDelta().x;
}

int CompetitionMeter::Cap() const {
    // Never below 1, because the cap is the divisor in SetTugOfWarValue.
    return std::max(m_infoPopup->TugOfWarCap(), 1);
}

void CompetitionMeter::SetTugOfWarValue(int score) {
    const int cap = Cap();
    m_scoreLeft->SetText(Kestrom::Localizer::Number(score));
    m_scoreRight->SetText(Kestrom::Localizer::Number(cap - score));
    // Maps 0 to the cap onto -1 to 1, with 0 as the even score. At a cap of 100 a score of 75
    // gives 0.5, so the left bar gains half of m_length, the right one loses as much and the flag
    // moves by the same distance.
    m_value = static_cast<float>(score) / static_cast<float>(cap) * 2 - 1;
    m_teamMeterLeft->SetSizeDelta({m_meterLeftOrigLength + m_length * m_value, m_teamMeterLeft->SizeDelta().y});
    m_teamMeterRight->SetSizeDelta({m_meterRightOrigLength - m_length * m_value, m_teamMeterRight->SizeDelta().y});
    // Only the flag needs the sign: it is placed by a signed offset, which turns round in a
    // mirrored layout, while the bars just change width.
    const float towardsB = IsMirrored() ? -1.0f : 1.0f;
    m_flagCounter->SetAnchoredPosition({towardsB * m_length * m_value, m_flagCounter->AnchoredPosition().y});
    m_tugOfWarScore = score;
    m_currentTugOfWarScore.SetValueAndNotify(score);
}

void CompetitionMeter::SetTugOfWarScore(int score) {
    // Dropping the targets ends any walk still under way, which would otherwise pull the meter off
    // the new value.
    m_tugOfWarTargets = {};
    SetTugOfWarValue(score);
}

// The wobble is only for show, so it draws from the cosmetic source.
void CompetitionMeter::UpdateTugOfWarScore(int score) {
    m_tugOfWarTargets = {};
    // Pushed before any swings so that it lies beneath them: OnFrame works from the top, which
    // makes the true score the last one reached.
    m_tugOfWarTargets.push(score);
    // A score that differs from the one shown already gives the meter a walk, so swings are added
    // only when it would otherwise stand still.
    if (score != m_tugOfWarScore) return;

    RandomSource& random = CosmeticRandom();
    const int swings = random.Range(m_tugOfWarStruggleAmount.x, m_tugOfWarStruggleAmount.y);
    for (int index = 0; index < swings; ++index) {
        const int size = random.Range(m_tugOfWarStruggleRange.x, m_tugOfWarStruggleRange.y);
        // Even swings go below the score and odd ones above, held within the meter. At a score of
        // 98, a cap of 100 and a size of 5 each time, the first two are 93 and 100.
        m_tugOfWarTargets.push(std::clamp(index % 2 == 0 ? score - size : score + size, 0, Cap()));
    }
}

void CompetitionMeter::OnFrame() {
    if (!m_tugOfWarAnimationEnabled) return;
    m_tugOfWarAnimationTimer += Time::Delta();
    if (m_tugOfWarTargets.empty() || m_tugOfWarAnimationTimer <= m_updateTugOfWarDelay) return;

    const int target = m_tugOfWarTargets.top();
    if (target == m_tugOfWarScore) {
        // A target that is reached is only dropped. The timer is not reset, so the step towards
        // the next target can follow on the next frame.
        m_tugOfWarTargets.pop();
        // Runs once per walk, since an empty set of targets makes later frames return early.
        if (m_tugOfWarTargets.empty() && m_infoPopup) {
            m_infoPopup->ProgressScreen()->PlayCelebrityReactions(m_infoPopup->GetWinningTeam(m_tugOfWarScore));
        }
        return;
    }
    // One point a step, whatever the distance: going from 40 to 43 takes three steps, each after
    // more than m_updateTugOfWarDelay.
    SetTugOfWarValue(m_tugOfWarScore + (target > m_tugOfWarScore ? 1 : -1));
    m_tugOfWarAnimationTimer = 0;
}

bool CompetitionMeter::IsMirrored() const {
    const Ref<RightToLeftMirror> mirror = GetSceneObject()->GetComponent<RightToLeftMirror>();
    return mirror && mirror->IsMirrored();
}

// Null without a side; SpawnTokenFlyer then uses the flyer's starting point as its target.
Ref<RectTransform> CompetitionMeter::GetFlyerTarget(TvT::Team team) const {
    switch (team) {
        case TvT::Team::TeamA: return m_flyerTargetTeamA;
        case TvT::Team::TeamB: return m_flyerTargetTeamB;
        default: return nullptr;
    }
}

// ---- Screen ----

auto TeamVsTeamProgressScreen::ActiveEvent() const -> Event {
    return m_infoPopup->ActiveEvent();
}

TvT::Team TeamVsTeamProgressScreen::OwnTeam() const {
    return m_infoPopup->OwnTeam();
}

int TeamVsTeamProgressScreen::CurrentDay() const {
    return m_infoPopup->CurrentDay();
}

void TeamVsTeamProgressScreen::OnEnable() {
    if (!m_built) BuildAvatars();
}

void TeamVsTeamProgressScreen::BuildAvatars() {
    const Event event = ActiveEvent();
    // Leaves m_built unset, so a later callback can try again when the event has arrived.
    if (!event || !event->Progress) return;
    m_built = true;

    // A copy, because the swap below must not reorder the event's own list.
    std::vector<TeamVsTeamMember> members = event->Progress->Members;
    const std::string ownTag = m_playerProfile->GetPlayerTag();
    const auto own = std::ranges::find(members, ownTag, &TeamVsTeamMember::Tag);
    // Puts the player in the middle of their row by trading places with whoever is there: index 2
    // for both four and five members. If the player is not listed, the order stays.
    if (own != members.end()) std::iter_swap(own, members.begin() + static_cast<long>(members.size() / 2));

    BuildRow(members, OwnTeam());
    BuildRow(event->Progress->Opponents, TeamEnumExt::GetOpponentTeam(OwnTeam()));
    // Reverses the stored order only, not the objects on screen. It decides which avatars
    // AnimatePlayerContributions pairs up.
    std::ranges::reverse(m_avatarsTeamB);
}

void TeamVsTeamProgressScreen::BuildRow(const std::vector<TeamVsTeamMember>& members, TvT::Team side) {
    const Ref<Transform> container = GetTeamMembersContainer(side);
    auto* avatars = side == TvT::Team::TeamA ? &m_avatarsTeamA : &m_avatarsTeamB;
    // Without a side there is no container and nothing is built, so the choice of B's list above
    // has no effect then.
    if (!container) return;
    const std::string ownTag = m_playerProfile->GetPlayerTag();
    for (const TeamVsTeamMember& member : members) {
        const Ref<SceneObject> made = m_sceneObjectFactory->Create(m_playerAvatarTemplate, Vector3(0), 0, container);
        const Ref<TeamVsTeamPlayerAvatar> avatar = made->GetComponent<TeamVsTeamPlayerAvatar>();
        RectTransformExtensions::PlaceMade(*made);
        const Vector3 local = made->GetTransform()->LocalPosition();
        made->GetTransform()->SetLocalPosition({local.x, local.y, 0});
        avatar->PlayerTag = member.Tag;
        avatar->Player = member;
        avatar->PlayerTeam = side;
        const bool own = member.Tag == ownTag;
        avatar->Badge()->SetPlayerBadge(own ? m_playerProfile->GetPlayerAvatar() : member.Avatar);
        avatar->SetOwnPlayer(own);
        avatars->push_back(avatar);
    }
}

// The screen wakes inside the popup before the popup has its event, so the rows may only be built now.
void TeamVsTeamProgressScreen::OnAppeared() {
    if (!m_built) BuildAvatars();
    // Has to be set before the call below, which otherwise stops after placing the starting score.
    m_appeared = true;
    InitTugOfWarScore();
}

// The rows stand from the popup's first frame, beside the rope's score.
void TeamVsTeamProgressScreen::UpdateCurrentDay() {
    if (!m_built && GetSceneObject()->IsActiveInHierarchy()) BuildAvatars();
    const Event event = ActiveEvent();
    const auto* prompt = TeamVsTeamEventManager::GetPromptAndResponses(event, CurrentDay());
    m_nameTeamA->SetLocalizableArgument("answer",
                                        TeamVsTeamEventManager::GetResponseText(event, prompt, TvT::Team::TeamA));
    m_nameTeamB->SetLocalizableArgument("answer",
                                        TeamVsTeamEventManager::GetResponseText(event, prompt, TvT::Team::TeamB));
    m_characterLoaderTeamA->CreateCharacter(CurrentDay());
    m_characterLoaderTeamB->CreateCharacter(CurrentDay());
    m_teamA->SetIsSelected(OwnTeam() == TvT::Team::TeamA);
    m_teamB->SetIsSelected(OwnTeam() == TvT::Team::TeamB);
}

// The rope opens on the score that the player saw last, and walks to the server's only once the tokens have landed;
// until the popup has appeared it only stands there, so that its first frame shows no other score.
void TeamVsTeamProgressScreen::InitTugOfWarScore() {
    const Event event = ActiveEvent();
    if (!event || !event->Progress) return;

    int serverScore = event->Progress->TugOfWarScore;
    // A server score outside 0 to the cap is replaced by one from the popup before it is saved or
    // shown.
    if (serverScore < 0 || serverScore > m_infoPopup->TugOfWarCap())
        serverScore = m_infoPopup->GetRandomTugOfWarScore();
    const int scoreDay = m_eventManager->GetScoreDay(event);
    int start = serverScore;
    int saved = 0;
    // With nothing saved for this event and day the meter opens on the server's score itself, and
    // the update below then adds swings instead of a walk.
    if (m_eventManager->GetLocalTugOfWarScore(event->EventId, CurrentDay(), saved)) start = saved;

    m_competitionMeter->SetTugOfWarAnimationEnabled(false);
    m_competitionMeter->SetTugOfWarScore(start);
    if (!m_appeared) return;
    // Done after the saved score was read, or the walk would have lost its starting point. The
    // score is stored only if it belongs to the day on show.
    if (scoreDay == CurrentDay()) m_eventManager->SetTugOfWarScore(event->EventId, scoreDay, serverScore);
    // Only queues the targets; the meter holds still until AnimatePlayerContributions switches its
    // animation on.
    m_competitionMeter->UpdateTugOfWarScore(serverScore);
    AnimatePlayerContributions().Start(this);
}

Routine TeamVsTeamProgressScreen::AnimatePlayerContributions() {
    // Starts at one per avatar, so rows of 5 and 4 give 9. Each way out of SpawnTokenFlyer has to
    // take off exactly one: too few and the wait below would not end, too many and the meter would
    // start early.
    const auto pending = std::make_shared<int>(static_cast<int>(m_avatarsTeamA.size() + m_avatarsTeamB.size()));
    const std::size_t count = std::max(m_avatarsTeamA.size(), m_avatarsTeamB.size());
    for (std::size_t index = 0; index < count; ++index) {
        // Each turn sends one avatar from both sides. When the rows differ in length, the longer
        // one goes on alone.
        if (index < m_avatarsTeamA.size()) SpawnTokenFlyer(m_avatarsTeamA[index], pending);
        if (index < m_avatarsTeamB.size()) SpawnTokenFlyer(m_avatarsTeamB[index], pending);
        co_await Seconds(m_flyerDelay);
    }
    co_await Until([pending] { return *pending <= 0; });
    m_eventManager->SaveLocalProgress();
    m_competitionMeter->SetTugOfWarAnimationEnabled(true);
}

void TeamVsTeamProgressScreen::SpawnTokenFlyer(Ref<TeamVsTeamPlayerAvatar> avatar, std::shared_ptr<int> pending) {
    const Event event = ActiveEvent();
    const int gain = event ? m_eventManager->UpdatePlayerScoreCache(event->EventId, avatar->Player) : 0;
    // Without new points nothing flies, so this avatar counts as finished at once.
    if (gain < 1) {
        --*pending;
        return;
    }
    Vector3 from = avatar->GetTransform()->Position();
    from.z = 0;
    const Ref<RectTransform> target = m_competitionMeter->GetFlyerTarget(avatar->PlayerTeam);
    const Ref<RewardObjectFloater> flyer = RewardObjectFloater::Create(
        *m_tokenFlyerTemplate, m_infoPopup->FlyerContainer(), from, target ? target->Position() : from,
        *m_sceneObjectFactory, {this, [avatar, gain, pending] {
                                    // The avatar may be gone when the flyer lands; its share of
                                    // the counter still has to be taken off.
                                    if (!avatar) {
                                        --*pending;
                                        return;
                                    }
                                    TaskOf([avatar, gain, pending]() -> Routine {
                                        // The counter drops only after the number has faded, so
                                        // the meter waits for the labels as well as the flyers.
                                        co_await avatar->AnimateTokenCount(gain);
                                        --*pending;
                                    }).Start(avatar);
                                }});
    // No flyer means that the landing callback will not run, so the count is taken off here.
    if (!flyer) {
        --*pending;
        return;
    }
    flyer->SetDelayedStart(true);
    if (const auto token = flyer->GetSceneObject()->GetComponentInChildren<TeamVsTeamEventToken>()) {
        token->SetTeam(avatar->PlayerTeam, *m_spriteMapping);
    }
    flyer->SetReverse(m_competitionMeter->BendsFlyerBack(avatar->PlayerTeam));
}

Ref<RectTransform> TeamVsTeamProgressScreen::GetTeamFlyerTarget(TvT::Team team) const {
    switch (team) {
        case TvT::Team::TeamA: return m_flyerTargetTeamA;
        case TvT::Team::TeamB: return m_flyerTargetTeamB;
        default: return nullptr;
    }
}

Ref<Transform> TeamVsTeamProgressScreen::GetTeamMembersContainer(TvT::Team team) const {
    switch (team) {
        case TvT::Team::TeamA: return m_membersContainerTeamA;
        case TvT::Team::TeamB: return m_membersContainerTeamB;
        default: return nullptr;
    }
}

// Points into the screen's own lists, so the result must not outlive the screen. B's list is in
// the reversed order that BuildAvatars leaves, and no side gives null.
const std::vector<Ref<TeamVsTeamPlayerAvatar>>* TeamVsTeamProgressScreen::GetTeamAvatars(TvT::Team team) const {
    switch (team) {
        case TvT::Team::TeamA: return &m_avatarsTeamA;
        case TvT::Team::TeamB: return &m_avatarsTeamB;
        default: return nullptr;
    }
}
