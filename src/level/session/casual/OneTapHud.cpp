/*
 * Drives the HUD's tutorial banner, move counter and goal items. A TutorialActivated event makes
 * HUDHandler fill the banner and change state, and OnUpdate then slides the two containers until
 * the state settles. MovesInfo splits its work the same way: events set only a target, apart from
 * the first amount, and OnUpdate steps the shown number towards it. LevelGoalItem has no update of
 * its own and changes when Init or UpdateGoalInfo is called.
 */
#include "level/session/casual/OneTapHud.h"

#include <numbers>

#include "core/events/EventManager.h"
#include "core/events/assets/GameEventPayloads.h"
#include "core/events/records/AudioEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "level/session/casual/CasualPayloads.h"
#include "level/session/casual/CasualRecords.h"
#include "ui/localization/labels/LocalizedRichText.h"

namespace {

constexpr const char* CheckMark = "<sprite name=\"Check\">";

} // namespace

DESCRIBE(TutorialBanner::Tutorial) {
    FIELDS(id, sprite, titleKey, descriptionKey);
}

DESCRIBE(TutorialBanner) {
    FIELDS(m_image, m_title, m_description, m_tutorials);
}

DESCRIBE(HUDHandler) {
    FIELDS(m_objectiveContainer, m_tutorialContainer, m_offset, m_moveDuration, m_tutorialBanner,
           m_tutorialActivatedEventListener);
    METHODS(OnTutorialActivated);
}

DESCRIBE(MovesInfo) {
    FIELDS(m_highlightLimit, m_highlightColor, m_highlightScale, movesChangedListener, m_levelCompleteStartListener);
    METHODS(OnMovesChanged, OnLevelCompleteStart);
}

DESCRIBE(LevelGoalItem) {
    FIELDS(m_text, m_image, m_reflection, mapping, matchableRef);
}

void TutorialBanner::Setup(const std::string& id) {
    for (const Tutorial& tutorial : m_tutorials) {
        // The loop runs on after a match, so the last of several equal ids wins. An unknown id
        // leaves the banner as it was.
        if (tutorial.id != id) continue;
        m_image->SetSprite(tutorial.sprite);
        m_title->SetText(tutorial.titleKey);
        m_description->SetText(tutorial.descriptionKey);
    }
}

void HUDHandler::OnAwake() {
    // Parks the banner at the height from which Slide brings it down to 0.
    m_tutorialContainer->SetAnchoredPosition({0, m_offset});
    RegisterUpdate();
    m_tutorialActivatedEventListener.StartListening(this);
}

void HUDHandler::OnTutorialActivated(Ref<TutorialActivated> tutorial) {
    const bool isWanted = !tutorial->tutorialID.empty();
    const bool isShown = m_state == State::Tutorial || m_state == State::TutorialComing;
    // Also runs while the banner is already in place, so a second tutorial swaps the content
    // without a new slide.
    if (isWanted) m_tutorialBanner->Setup(tutorial->tutorialID);
    // A change halfway through a slide reverses it from where the containers stand, because Slide
    // works from their present heights.
    if (isWanted != isShown) m_state = isWanted ? State::TutorialComing : State::TutorialGoing;
}

void HUDHandler::OnUpdate() {
    if (m_state == State::TutorialComing && Slide(*m_tutorialContainer, *m_objectiveContainer)) {
        m_state = State::Tutorial;
    } else if (m_state == State::TutorialGoing && Slide(*m_objectiveContainer, *m_tutorialContainer)) {
        m_state = State::Objective;
    }
}

bool HUDHandler::Slide(RectTransform& coming, RectTransform& going) const {
    // An m_offset of 200 and a duration of 0.5 move a container by 8 in a frame of 0.02.
    const float height = coming.AnchoredPosition().y - m_offset * Time::Delta() / m_moveDuration;
    coming.SetAnchoredPosition({0, std::max(height, 0.f)});
    // The two heights add up to m_offset: with an offset of 200, one at 50 puts the other at 150.
    // That is what lets a slide turn round without a jump.
    going.SetAnchoredPosition({0, m_offset - coming.AnchoredPosition().y});
    // Tests the height before clamping, so landing on exactly 0 counts as done one frame later.
    return height < 0;
}

void MovesInfo::OnAwake() {
    text = GetComponent<Label>();
}

void MovesInfo::OnEnable() {
    movesChangedListener.StartListening(this);
    m_levelCompleteStartListener.StartListening(this);
    RegisterUpdate();
}

void MovesInfo::OnDisable() {
    movesChangedListener.StopListening();
    m_levelCompleteStartListener.StopListening();
    UnregisterUpdate();
}

void MovesInfo::OnMovesChanged(Ref<GenericAmount> moves) {
    m_targetMovesAmount = moves->amount;
    // The first amount is shown at once instead of being counted up from 0.
    if (std::exchange(m_firstUpdate, false)) Show(m_targetMovesAmount);
    // A change of a single move restarts the wait, so the label follows one step interval later.
    // For larger gaps the time of the last step still counts.
    if (std::abs(m_shownMovesAmount - m_targetMovesAmount) == 1) m_lastTimeUpdatedMoves = Time::RealNow();
}

void MovesInfo::OnUpdate() {
    constexpr double StepSeconds = 0.1;
    const double now = Time::RealNow();
    // Takes at most one step per interval, so going from 20 to 15 needs five steps and about half
    // a second. The sound plays only on the way up.
    if (now - m_lastTimeUpdatedMoves > StepSeconds && m_shownMovesAmount != m_targetMovesAmount) {
        const bool isRising = m_targetMovesAmount > m_shownMovesAmount;
        Show(m_shownMovesAmount + (isRising ? 1 : -1));
        if (isRising) EventManager::Send(Event_UIAudio_Custom("ui_moves_add"));
    }
    if (m_shownMovesAmount <= m_highlightLimit) {
        // A full swing takes two seconds. With m_highlightScale at 1.2 the scale runs between 0.8
        // and 1.2.
        const auto wave = static_cast<float>(std::sin(std::numbers::pi * now));
        GetTransform()->SetLocalScale(Vector3(1 + wave * (m_highlightScale - 1)));
    }
}

void MovesInfo::Show(int amount) {
    m_shownMovesAmount = std::max(amount, 0);
    m_lastTimeUpdatedMoves = Time::RealNow();
    const bool isLow = m_shownMovesAmount <= m_highlightLimit;
    text->SetText(std::to_string(m_shownMovesAmount));
    text->SetColor(isLow ? m_highlightColor : Color::White);
    // The pulse can stop at any scale, so leaving the low range has to restore the normal size.
    if (!isLow) GetTransform()->SetLocalScale(Vector3(1));
}

void LevelGoalItem::Init(const ISingleGoal& goal, float position) {
    UpdateGoalInfo(goal);
    m_image->SetSprite(SpriteOf(goal));
    GetTransform()->SetLocalPosition({position, 0, 0});
    GetSceneObject()->SetActive(true);
    m_reflection->SetActive(!goal.Target());
}

void LevelGoalItem::UpdateGoalInfo(const ISingleGoal& goal) {
    // An amount below 1 means the goal is met and shows the check mark instead of a number.
    m_text->SetText(goal.Amount() < 1 ? CheckMark : std::to_string(goal.Amount()));
}

Ref<Sprite> LevelGoalItem::SpriteOf(const ISingleGoal& goal) const {
    // The target is asked about first, so a targeted goal takes its sprite from the mapping
    // whatever its type. Of the rest, Rescue goals share one generic sprite and the others are
    // looked up by TargetId.
    if (goal.Target()) return mapping->GetGoalSprite(goal.TargetGuid(), goal.TargetId());
    if (goal.Type() == CoreEnums::Level::GoalType::Rescue) return mapping->genericMatchableSprite;
    return matchableRef->GetMatchableSprite(goal.TargetId());
}
