/*
 * Drives a pig's moods through a state machine that Initialize builds and Tick updates. Idle leads
 * to Worried or Concern while the player aims, both return through an ending state, and damage
 * leads to Damaged from any state. The conditions poll the aimed point, the pig's pose and the
 * other pigs, and Concern needs another pig to be Worried already. Random choices are seeded from
 * the checkpoint, so that pigs deciding separately can reach the same result.
 */
#include "level/objects/pigs/PigComponent.h"

#include "core/util/collections/ListExt.h"
#include "core/util/random/GameRandom.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "level/birds/Bird.h"
#include "level/birds/input/IInputTypeImplementation.h"
#include "level/birds/sling/Sling.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/flow/summary/CheckpointSummary.h"
#include "level/flow/summary/LevelSummary.h"
#include "level/flow/summary/LevelSummaryManager.h"
#include "level/model/CoreGameParameters.h"
#include "level/model/LevelObject.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/model/database/GameDatabase.h"
#include "level/objects/animation/IdleSkeletonAnimationComponent.h"
#include "level/objects/animation/LookDirectionController.h"
#include "level/objects/pigs/PigAnimationSkeletonController.h"

#include <algorithm>

namespace {

constexpr float StraightWithinDegrees = 5;

} // namespace

DESCRIBE(PigComponent) {
    FIELDS(m_animationSkeletonController, m_idleAnimationComponent, m_aimLineTrackingAnimationsEnabled,
           m_concernProbability, m_concernedPigsLimit, m_worriedAnimationsEnabled, m_worriedAnimationDelay,
           m_worriedAnimationMixDuration, m_hitRadius, m_initialUp);
    INJECTS(m_gameManager, m_gameDatabase, m_levelSummaryManager, m_gameParameters, m_damageComponent, m_idleComponent);
}

void PigComponent::Initialize() {
    if (m_idleComponent) {
        m_idleComponent->EnableRandomizer(IdleAnimationsEnabled());
    }
    BuildFSM();
}

void PigComponent::OnDamageReceived(float) {
    // The limit is a share of the maximum: with 100 hitpoints and a share of 0.5, 49 left sends
    // the event and 50 doesn't.
    if (m_damageComponent->Hitpoints() <
        m_damageComponent->MaxHitpoints() * m_gameDatabase->Config().ShowPigDamageState) {
        m_fsm.ProcessEvent(FSM_DAMAGED);
    }
}

PigComponent::PigState PigComponent::CurrentState() const {
    const auto current =
        std::ranges::find_if(m_states, [this](const FSM::State& state) { return m_fsm.IsCurrent(state); });
    // A state's position in m_states is its enum value, as StateOf() relies on too, so index 2 is
    // Worried. If no state is current, Idle stands in.
    return current == m_states.end() ? PigState::Idle : static_cast<PigState>(current - m_states.begin());
}

// The state callbacks read this reference when they run, so later moods play on the new rig. Which
// moods exist was settled in BuildFSM and doesn't change with it.
void PigComponent::SetNewController(Ref<PigAnimationSkeletonController> controller) {
    m_animationSkeletonController = std::move(controller);
}

void PigComponent::BuildFSM() {
    for (const PigState state : EnumValues<PigState>()) {
        StateOf(state).name = EnumName(state);
    }
    // Runs on each way out of Idle, damage included, so the idle cycle is cancelled before another
    // mood takes over the rig.
    StateOf(PigState::Idle).onExit = [this](const FSM::State*) { m_idleAnimationComponent->Cancel(); };
    StateOf(PigState::Damaged).onEnter = [this] {
        if (m_animationSkeletonController->HasDamageAnimation()) {
            m_animationSkeletonController->PlayAnimation(m_animationSkeletonController->Damage, true);
        }
    };
    // No transition leads out of Damaged, so this is final.
    m_fsm.AnyState().TransitionTo(StateOf(PigState::Damaged)).When(FSM_DAMAGED);

    if (WorriedAnimationsEnabled()) {
        AddWorriedMood();
    }
    // Added independently of the worried mood, but without effect where no pig can worry, since
    // GetConcernState() looks for a worried one.
    if (ConcernAnimationsEnabled()) {
        AddConcernMood();
    }
    m_fsm.Start(StateOf(PigState::Idle));
}

bool PigComponent::IdleAnimationsEnabled() const {
    return m_gameParameters->Data().CoreAnimationConfig.PigIdleAnimationsEnabled;
}

bool PigComponent::WorriedAnimationsEnabled() const {
    return m_worriedAnimationsEnabled && m_gameParameters->Data().CoreAnimationConfig.PigWorriedAnimationsEnabled;
}

bool PigComponent::ConcernAnimationsEnabled() const {
    return AimLineTrackingAnimationsEnabled() &&
           m_gameParameters->Data().CoreAnimationConfig.PigConcernAnimationsEnabled;
}

bool PigComponent::AimLineTrackingAnimationsEnabled() const {
    // The rig has to be tested first, because LookController() dereferences it.
    return m_animationSkeletonController && LookController() && m_aimLineTrackingAnimationsEnabled;
}

void PigComponent::AddWorriedMood() {
    FSM::State& worried = StateOf(PigState::Worried);
    FSM::State& ending = StateOf(PigState::WorriedEnding);
    worried.onEnter = [this] {
        // Looked up once, on entry: a bird that becomes angered while the pig is already worried
        // doesn't change the animation. With no current bird the plain one is used.
        const Ref<Bird> bird = m_gameManager->Sling()->CurrentBird();
        PigAnimationSkeletonController& rig = *m_animationSkeletonController;
        rig.AddAnimation(bird && bird->IsAngered() ? rig.SuperWorried : rig.Worried, true, m_worriedAnimationDelay, 0);
    };
    ending.onEnter = [this] {
        // The ending lasts until the rig calls back, and the callback's FSM_IDLE is what leads to
        // Idle. If damage comes first, the late event finds no transition out of Damaged.
        m_animationSkeletonController->EndAnimation({this, [this] { m_fsm.ProcessEvent(FSM_IDLE); }},
                                                    m_worriedAnimationMixDuration, 0);
    };
    ending.onExit = [this](const FSM::State*) { ResumeIdle(); };
    StateOf(PigState::Idle).TransitionTo(worried).When([this] { return GetWorriedState(); });
    // Aiming at the pig again doesn't cut the ending short; it has to reach Idle before it can
    // worry anew.
    worried.TransitionTo(ending).When([this] { return !GetWorriedState(); });
    ending.TransitionTo(StateOf(PigState::Idle)).When(FSM_IDLE);
}

void PigComponent::AddConcernMood() {
    FSM::State& concern = StateOf(PigState::Concern);
    FSM::State& ending = StateOf(PigState::ConcernEnding);
    concern.onEnter = [this] {
        LookController()->StartLooking();
        m_animationSkeletonController->AddAnimation(m_animationSkeletonController->Idle, true, m_worriedAnimationDelay,
                                                    0);
    };
    // The target is an offset from the pig, not a point in the level, and is worked out anew at
    // each update as the aim moves.
    concern.onUpdate = [this] { LookAt(AimedPoint() - GetTransform()->Position2D()); };
    ending.onEnter = [this] { LookController()->StopLooking(); };
    // The aim may be over by now, so the last offset is kept as the target while the look fades,
    // until the controller reports that it has ended.
    ending.onUpdate = [this] { LookAt(m_lookTargetPosition); };
    ending.onExit = [this](const FSM::State*) { ResumeIdle(); };
    StateOf(PigState::Idle).TransitionTo(concern).When([this] { return GetConcernState(); });
    concern.TransitionTo(ending).When([this] { return !GetConcernState(); });
    ending.TransitionTo(StateOf(PigState::Idle)).When([this] { return LookController()->Ended(); });
}

void PigComponent::ResumeIdle() {
    m_idleAnimationComponent->SetNewIdleAnimation(m_animationSkeletonController->Idle);
}

void PigComponent::LookAt(Vector2 target) {
    m_lookTargetPosition = target;
    LookController()->Blend(target);
    LookController()->SetAlpha();
}

Ref<LookDirectionController> PigComponent::LookController() const {
    return m_animationSkeletonController->LookDirectionController();
}

Vector2 PigComponent::AimedPoint() const {
    return m_gameManager->Sling()->InputImplementation()->LastHitPosition();
}

float PigComponent::HitDistance() const {
    return Math::Distance(AimedPoint(), GetTransform()->Position2D());
}

int PigComponent::SortHitDistance(const PigComponent& a, const PigComponent& b) {
    const float first = a.HitDistance(), second = b.HitDistance();
    return first < second ? -1 : first > second ? 1 : 0;
}

bool PigComponent::IsStandingStraight() const {
    // An angle of 4.9 counts as straight, exactly 5 doesn't.
    return Math::Angle(Vector2(GetTransform()->Up()), m_initialUp) < StraightWithinDegrees;
}

// GetWorriedState() must ask this before it measures a distance, since AimedPoint() uses the input
// without testing that there is one.
bool PigComponent::IsWatchingAim() const {
    const auto input = m_gameManager->Sling()->InputImplementation();
    return IsStarted() && input && input->IsTouchActive() && IsStandingStraight();
}

bool PigComponent::GetWorriedState() const {
    if (!IsWatchingAim() || HitDistance() >= m_hitRadius) {
        return false;
    }
    // From the back, since of two that are equally near the later one worries.
    const std::vector<Ref<PigComponent>> pigs = PigsOfCheckpoint();
    // The first of equals wins, so with distances 3, 1 and 1 the reversed search picks the third
    // pig. Pose plays no part here: if the nearest pig has tipped over, one further off doesn't
    // worry in its place.
    const auto nearest = std::ranges::min_element(
        pigs.rbegin(), pigs.rend(), [](const auto& a, const auto& b) { return SortHitDistance(*a, *b) < 0; });
    return nearest != pigs.rend() && *nearest == this;
}

bool PigComponent::GetConcernState() {
    if (!IsWatchingAim()) {
        return false;
    }
    // A fresh generator at each call gives pigs with the same seed the same sequence, and keeps
    // the answer steady between updates. The order of draws is part of the agreement: chance
    // first, then the number of watchers, then the picks.
    GameRandom random(CurrentCheckpointSeed());
    // At a probability of 30, a draw of 29 goes on and one of 30 stops.
    if (random.NextInt(100) >= m_concernProbability) {
        return false;
    }
    const std::vector<Ref<PigComponent>>& pigs = Neighbours();
    const auto isWorried = [](const Ref<PigComponent>& pig) { return pig && pig->CurrentState() == PigState::Worried; };
    // This also turns away an empty list, so pigCount is above 0 for the draws and the remainder
    // below.
    if (std::ranges::none_of(pigs, isWorried)) {
        return false;
    }
    const int pigCount = static_cast<int>(pigs.size());
    for (int draws = random.Range(m_concernedPigsLimit.x, m_concernedPigsLimit.y); draws > 0; --draws) {
        const int drawn = random.NextInt(pigCount);
        // A draw that lands on a worried pig moves to the next, wrapping at the end: of four pigs
        // with the worried one at index 3, a 3 becomes (3 + 1) % 4 = 0. The same pig may be drawn
        // twice, so fewer may watch than were drawn.
        if (pigs[isWorried(pigs[drawn]) ? (drawn + 1) % pigCount : drawn] == this) {
            return true;
        }
    }
    return false;
}

// Keeps the order of the level's objects, on which both the tie between equally near pigs and the
// result of the seeded shuffle depend.
std::vector<Ref<PigComponent>> PigComponent::PigsOfCheckpoint() const {
    std::vector<Ref<PigComponent>> pigs;
    for (const Ref<LevelObject>& object : m_gameManager->LevelObjects()) {
        if (const Ref<PigComponent> pig = object ? object->GetLevelComponent<PigComponent>() : nullptr) {
            pigs.push_back(pig);
        }
    }
    return pigs;
}

// Built at the first request and then kept, with this pig included. An index drawn in
// GetConcernState() means the same pig to two callers only if their lists are in the same order,
// hence the seeded shuffle.
const std::vector<Ref<PigComponent>>& PigComponent::Neighbours() {
    if (!m_neighbours) {
        m_neighbours = PigsOfCheckpoint();
        ListExt::ShuffleSeeded(*m_neighbours, CurrentCheckpointSeed());
    }
    return *m_neighbours;
}

std::int64_t PigComponent::CurrentCheckpointSeed() const {
    const CheckpointSummary* summary = m_levelSummaryManager->Summary()->CurrentCheckpointSummary();
    // A timestamp of 1000, index 2 and 3 moves used give 1005, and the next move gives 1006 and so
    // new draws. Without a summary the moves count as 0. The timestamp is widened first, so the
    // sum is made in 64 bits.
    const std::int64_t seed = std::int64_t{m_gameManager->LevelStartTimestamp()} +
                              m_gameManager->CurrentCheckpoint()->Index() + (summary ? summary->MovesUsed() : 0);
    return seed == 0 ? 1 : seed;
}
