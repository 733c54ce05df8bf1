/*
 * Turns a checkpoint record into a running stage and keeps the list of objects that the stage
 * works on. Objects enter m_levelObjects through AddNewElement, and goal counts, physics and fixed
 * ticks all walk that list, testing for entries that are gone. Removal is put off through
 * m_removeList, because m_fixedTickers holds positions in the list. Goal additions stay
 * unannounced until SetupInitialLevelGoals has counted what stands; after that each addition sends
 * its own event.
 */
#include "level/flow/checkpoints/Checkpoint.h"

#include "core/util/rules/CoreEnums.h"
#include "level/birds/Bird.h"
#include "level/flow/cart/Cart.h"
#include "level/flow/collectables/MysteryBoxComponent.h"
#include "level/flow/goals/HatchlingGoalComponent.h"
#include "level/flow/goals/LevelGoalComponent.h"
#include "level/flow/goals/LevelGoalManager.h"
#include "level/flow/goals/RandomLevelGoalComponent.h"
#include "level/model/BirdType.h"
#include "level/model/CoreLevel.h"
#include "level/model/LevelObject.h"
#include "level/model/database/TemplateManager.h"
#include "level/model/randomization/RandomTower.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/presentation/camera/CameraArea.h"

#include "core/events/EventManager.h"
#include "core/events/records/GoalEvents.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/LevelObjectEvents.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <functional>

DESCRIBE(Checkpoint) {
    STATE(index, m_initialGoals, m_goalCounts, m_isReady, predefinedBirds);
    INJECTS(m_levelGoalManager);
}

namespace {

// Above zero, so that a bird of the last colour can still be chosen when no other colour is on
// offer.
constexpr float RepeatedColorWeight = 0.01f;

// Whether an object counts towards the goals: one that has been initialised and still stands. A mystery box counts only
// through what comes out of it.
bool StillCounts(const Ref<LevelObject>& object) {
    if (!object || !object->Initialized() || object->HasLevelComponent<MysteryBoxComponent>()) return false;
    const auto destroy = object->GetLevelComponent<DestroyComponent>();
    // An object without a DestroyComponent cannot be marked as destroyed, so it counts as
    // standing.
    return !destroy || !destroy->IsDestroyed();
}

// What an object counts towards a goal, by its random choice if that is of the type.
int AmountOf(const LevelObject& object, GoalType type) {
    const auto random = object.GetLevelComponent<RandomLevelGoalComponent>();
    // The random choice hides a fixed goal of the same type: a choice of 3 beside a fixed amount
    // of 1 gives 3, not 4.
    if (random && random->GoalType() == type) return random->SelectedAmount();
    const auto goal = object.GetLevelComponent<LevelGoalComponent>();
    return goal && goal->GoalType() == type ? goal->GoalAmount() : 0;
}

// What each object still standing counts towards the goals, in one pass over them all.
GoalCounts CountGoals(const std::vector<Ref<LevelObject>>& objects) {
    GoalCounts counts;
    for (const Ref<LevelObject>& object : objects) {
        if (!StillCounts(object)) continue;
        const auto random = object->GetLevelComponent<RandomLevelGoalComponent>();
        if (random) counts[random->GoalType()] += random->SelectedAmount();
        const auto goal = object->GetLevelComponent<LevelGoalComponent>();
        // Keeps this pass in step with AmountOf. If both parts name the same type only the random
        // amount counts; if they name different types, each adds to its own.
        if (goal && !(random && random->GoalType() == goal->GoalType())) counts[goal->GoalType()] += goal->GoalAmount();
    }
    return counts;
}

// Looks only at the kind of goal, not at amounts, so a part with an amount of zero still stands
// for its type. Any one of the three parts is enough.
bool StandsForGoal(const LevelObject& object, GoalType type) {
    const auto goal = object.GetComponent<LevelGoalComponent>();
    const auto random = object.GetComponent<ILevelGoalRandomizableEditor>();
    const auto tower = object.GetComponent<RandomTower>();
    return (goal && goal->GoalType() == type) || (random && random->GoalType() == type) ||
           (tower && tower->GetGoalType() == type);
}

// Collects the bodies first, so that callers can make several passes over the same bodies without
// walking the objects again. Entries that are gone or have no body are left out.
std::vector<Ref<PhysicsComponent>> BodiesOf(const std::vector<Ref<LevelObject>>& objects) {
    std::vector<Ref<PhysicsComponent>> bodies;
    for (const Ref<LevelObject>& object : objects) {
        if (const auto body = object ? object->GetLevelComponent<PhysicsComponent>() : nullptr) bodies.push_back(body);
    }
    return bodies;
}

} // namespace

void Checkpoint::ApplyData(const CheckpointData& record) {
    GetTransform()->SetPosition({record.position, 0});
    cartPosition = record.cartPosition;
    cameraAreaId = record.cameraAreaId;
    predefinedBirds = record.predefinedBirds;
    index = record.index;
    m_checkpointType = record.checkpointType;

    birdTemplates.clear();
    for (const CheckpointData::BirdData& bird : record.birds) {
        // The template stays empty here; OnLevelDataLoaded looks it up by the type.
        birdTemplates.push_back({{}, bird.type, bird.weight});
    }

    // Every defined type once, those that the file lists first.
    goals.clear();
    const std::vector<GoalType> defined = EnumValues<GoalType>();
    const auto add = [&](GoalType type, int target) {
        // The first entry for a type wins: if the record lists a type with 5 and again with 2, the
        // target stays 5. None and values outside the enum are dropped.
        const bool isNew = std::ranges::count(goals, type, &CheckpointGoal::type) == 0;
        if (isNew && type != GoalType::None && std::ranges::count(defined, type) > 0) goals.push_back({type, target});
    };
    for (const CheckpointData::GoalData& goal : record.goals) {
        add(goal.type, goal.amount);
    }
    for (const GoalType type : defined) {
        // Types that the record leaves out get a target of 0. They must still be in the list, as
        // SetupInitialLevelGoals counts only the types that it finds there.
        add(type, 0);
    }
}

void Checkpoint::FillData(CheckpointData& record) {
    record.position = GetTransform()->Position2D();
    record.cartPosition = cartPosition;
    record.cameraAreaId = cameraAreaId;
    record.predefinedBirds = predefinedBirds;
    record.index = index;
    record.checkpointType = m_checkpointType;
    record.birds.clear();
    for (const BirdTemplateConfig& entry : birdTemplates) {
        // The type is written from the template, not from the entry. Entries without a template
        // are left out, so before OnLevelDataLoaded has run no bird is written.
        if (entry.birdTemplate) record.birds.push_back({entry.birdTemplate->birdType, entry.weight});
    }
    record.goals.clear();
    for (const CheckpointGoal& goal : goals) {
        record.goals.push_back({goal.type, goal.target});
    }
}

void Checkpoint::UpdateGoalAmountLevelEditor() {
    const std::vector<Ref<LevelObject>> objects = GetComponentsInChildren<LevelObject>();
    for (CheckpointGoal& goal : goals) {
        const auto counts = [&goal](const Ref<LevelObject>& object) { return StandsForGoal(*object, goal.type); };
        // -1 marks a type that at least one child stands for, and 0 one that none does. The true
        // amount is counted from the objects in SetupInitialLevelGoals.
        goal.target = std::ranges::any_of(objects, counts) ? -1 : 0;
    }
    RefreshData();
}

void Checkpoint::OnLevelDataLoaded(CoreLevel& level) {
    cameraArea = level.GetLevelInstance<::CameraArea>(cameraAreaId);
    for (BirdTemplateConfig& entry : birdTemplates) {
        // The bird lookups that test for a template find nothing until this has run.
        entry.birdTemplate = level.TemplateManager()->GetBirdTemplate(entry.birdType);
    }
    // The cart is placed from this checkpoint's own position, so ApplyData must have set that
    // before.
    level.Cart()->GetTransform()->SetPosition(Cart::GetCartPositionWP(*this));
}

// Two passes over one list: every tower finishes BeforePrepareLevel before the first PrepareLevel,
// so no tower prepares while another has yet to take its first step.
void Checkpoint::PrepareLevel() {
    const std::vector<Ref<RandomTower>> towers = GetComponentsInChildren<RandomTower>();
    for (const Ref<RandomTower>& tower : towers) {
        tower->BeforePrepareLevel();
    }
    for (const Ref<RandomTower>& tower : towers) {
        tower->PrepareLevel();
    }
}

void Checkpoint::Initialize() {
    m_levelObjects.clear();
    m_fixedTickersStale = true;
    // Mystery boxes add their contents to the list meanwhile.
    const std::vector<Ref<LevelObject>> placed = GetComponentsInChildren<LevelObject>();
    for (const Ref<LevelObject>& object : placed) {
        // Adding comes before initialising, so a random goal has made its choice by the time that
        // Initialize runs on the object.
        AddNewElement(object, true);
        InitializeNewElement(object);
    }
    // A second pass, so that during its setup an object finds all the other placed ones
    // initialised. The spawn event follows the setup of its own object, not of all.
    for (const Ref<LevelObject>& object : placed) {
        SetupNewElement(object);
        EventManager::Send(Event_LevelObjectSpawned(object, this));
    }

    m_goalSubscription =
        m_levelGoalManager->GoalCountsObservable()
            .WithLatestFrom(EventManager::AsObservable<Event_OnCheckpointStarted>())
            .Subscribe(this, [this](const GoalCounts& counts, const Event_OnCheckpointStarted& started) {
                if (started.Checkpoint() == this) RefreshGoalCount(counts);
            });
    // Comes last, so that it also reaches the bodies of objects that were added during the passes
    // above.
    EnablePhysics(false);
}

// Must follow Initialize, since StillCounts passes over objects that are not initialised. The
// targets come from what stands, not from the target in the record.
void Checkpoint::SetupInitialLevelGoals() {
    m_initialGoals.clear();
    const GoalCounts counted = CountGoals(m_levelObjects);
    for (const CheckpointGoal& goal : goals) {
        const int count = counted.GetOr(goal.type);
        // A type that nothing counts towards gets neither an initial goal nor an event.
        if (count < 1) continue;
        m_initialGoals.Set(goal.type, count);
        m_goalCounts.Set(goal.type, count);
        EventManager::Send(Event_GoalTargetUpdated(goal.type, count, this));
    }
    // From here on AnnounceGoal reports additions, which this count no longer covers.
    m_goalsInitialized = true;
}

int Checkpoint::GetGoalCount(GoalType type) const {
    int count = 0;
    for (const Ref<LevelObject>& object : m_levelObjects) {
        if (StillCounts(object)) count += AmountOf(*object, type);
    }
    return count;
}

// One other object that still counts towards the type settles it as false. With nothing left at
// all the answer is false too, since any stays unset.
bool Checkpoint::HatchlingsAloneFor(GoalType type) const {
    bool any = false;
    for (const Ref<LevelObject>& object : m_levelObjects) {
        if (!StillCounts(object) || AmountOf(*object, type) < 1) continue;
        if (!object->HasLevelComponent<HatchlingGoalComponent>()) return false;
        any = true;
    }
    return any;
}

bool Checkpoint::HatchlingsAmongFor(GoalType type) const {
    bool hatchlings = false, others = false;
    for (const Ref<LevelObject>& object : m_levelObjects) {
        if (!StillCounts(object) || AmountOf(*object, type) < 1) continue;
        (object->HasLevelComponent<HatchlingGoalComponent>() ? hatchlings : others) = true;
    }
    return hatchlings && others;
}

void Checkpoint::StartCheckpoint() {
    // Walks a copy, as starting an object may append to the list and move its storage. Objects
    // appended meanwhile are not started by this loop.
    for (const Ref<LevelObject>& object : std::vector(m_levelObjects)) {
        StartNewElement(object);
    }
}

void Checkpoint::EnablePhysics(bool simulate) {
    m_simulated = simulate;
    const std::vector<Ref<PhysicsComponent>> bodies = BodiesOf(m_levelObjects);
    // All bodies are switched before the first OnAfterPhysicsSync, so that no callback sees a
    // stage of which only half is simulated.
    for (const Ref<PhysicsComponent>& body : bodies) {
        body->SimulateRigidbody(simulate);
    }
    for (const Ref<PhysicsComponent>& body : bodies) {
        body->OnAfterPhysicsSync();
    }
}

void Checkpoint::ResetPhysicsElementDrag() {
    for (const Ref<PhysicsComponent>& body : BodiesOf(m_levelObjects)) {
        body->ResetDrag();
    }
}

// The first step for an object that joins; InitializeNewElement, SetupNewElement and
// StartNewElement follow. With addGoals unset its goals are neither chosen nor announced. The
// element must not be null when goals are added.
void Checkpoint::AddNewElement(const Ref<LevelObject>& element, bool addGoals) {
    m_levelObjects.push_back(element);
    m_fixedTickersStale = true;
    UpdateExistingElement(element, addGoals);
}

void Checkpoint::InitializeNewElement(const Ref<LevelObject>& element) {
    element->Initialize();
    // Guids are only ever added, so UsesTemplateWithGuid stays true after the object has gone.
    m_guids.Add(element->TemplateGuid());
}

void Checkpoint::SetupNewElement(const Ref<LevelObject>& element) {
    element->SetupLevelObject();
}

void Checkpoint::StartNewElement(const Ref<LevelObject>& element) {
    if (element) element->StartLevelObject();
}

void Checkpoint::UpdateExistingElement(const Ref<LevelObject>& element, bool add) {
    if (!add) return;
    AddRandomLevelGoal(element);
    AddLevelGoal(element);
}

// It chooses anew each time that it is added.
void Checkpoint::AddRandomLevelGoal(const Ref<LevelObject>& element) {
    const auto random = element->GetLevelComponent<RandomLevelGoalComponent>();
    if (!random) return;
    // Must come before the type and amount are read, as they are the result of the choice.
    random->Randomize(index);
    AnnounceGoal(random->GoalType(), random->SelectedAmount());
}

// A goal that is chosen at random counts as that alone.
void Checkpoint::AddLevelGoal(const Ref<LevelObject>& element) {
    const auto goal = element->GetLevelComponent<LevelGoalComponent>();
    if (goal && !element->HasLevelComponent<RandomLevelGoalComponent>())
        AnnounceGoal(goal->GoalType(), goal->GoalAmount());
}

// Until the initial goals are counted, that count covers it.
void Checkpoint::AnnounceGoal(GoalType type, int amount) {
    if (m_goalsInitialized && amount > 0 && type != GoalType::None) {
        EventManager::Send(Event_GoalTargetAdded(type, amount, this));
    }
}

void Checkpoint::RemoveElement(const Ref<LevelObject>& element) {
    // Only noted here: erasing at once would shift the positions that OnFixedStep is walking.
    // Naming an object twice has no further effect.
    m_removeList.Add(element);
}

// Most objects have nothing to do in a fixed step once each of their parts has had its first, so only those that
// have are visited, unless a part was registered meanwhile, which may give any object something to do.
void Checkpoint::OnFixedStep() {
    if (!m_isReady) return;
    // Two things outdate the positions: a change to the list, which sets the flag, and a new
    // registration, which shows in the count.
    if (m_fixedTickersStale || m_fixedTickersAsOf != LevelObject::Registrations()) {
        m_fixedTickers.clear();
        for (size_t slot = 0; slot < m_levelObjects.size(); ++slot) {
            if (const LevelObject* object = m_levelObjects[slot]; object && object->HasFixedTicks()) {
                m_fixedTickers.push_back(slot);
            }
        }
        m_fixedTickersStale = false;
        m_fixedTickersAsOf = LevelObject::Registrations();
    }
    // From the end, as a tick may append.
    size_t slot = m_levelObjects.size();
    // Stops as soon as a tick registers a part, since the listed positions may then miss objects
    // that have something to do.
    for (size_t listed = m_fixedTickers.size(); listed-- > 0 && m_fixedTickersAsOf == LevelObject::Registrations();) {
        slot = m_fixedTickers[listed];
        if (LevelObject* object = m_levelObjects[slot]) {
            object->FixedTick();
            // Parts that have no fixed tick of their own leave the object's list at their first.
            const LevelObject* after = m_levelObjects[slot];
            // The old flag is kept in the expression because a tick may have set it through
            // AddNewElement. The object is read again by position, as the tick may have emptied
            // the entry or moved the list.
            m_fixedTickersStale = m_fixedTickersStale || !after || !after->HasFixedTicks();
        }
    }
    if (m_fixedTickersAsOf != LevelObject::Registrations()) {
        m_fixedTickersStale = true;
        // Finishes the step over every lower position, listed or not. With 1, 4 and 7 listed and a
        // registration during 7, it visits 6 down to 0, so no object ticks twice. Objects appended
        // meanwhile wait for the next step.
        while (slot-- > 0) {
            if (LevelObject* object = m_levelObjects[slot]) object->FixedTick();
        }
    }
    ApplyRemoveList();
}

void Checkpoint::ApplyRemoveList() {
    // Erasing shifts the later objects down, so the stored positions no longer fit.
    m_fixedTickersStale = m_fixedTickersStale || !m_removeList.empty();
    for (const Ref<LevelObject>& removed : m_removeList) {
        std::erase(m_levelObjects, removed);
    }
    m_removeList.clear();
}

// The result points into birdTemplates and holds only until ApplyData fills that list anew.
const BirdTemplateConfig* Checkpoint::FindBird(const std::function<bool(const Bird&)>& fits) const {
    const auto found = std::ranges::find_if(birdTemplates, [&fits](const BirdTemplateConfig& entry) {
        return entry.birdTemplate && fits(*entry.birdTemplate);
    });
    return found == birdTemplates.end() ? nullptr : &*found;
}

const BirdTemplateConfig* Checkpoint::GetBird(BlockColor color) const {
    const BirdTemplateConfig* entry = FindBird([color](const Bird& bird) { return bird.color == color; });
    // Without a bird of the colour, the first entry that has a template is taken.
    return entry ? entry : FindBird([](const Bird&) { return true; });
}

const BirdTemplateConfig* Checkpoint::GetBirdWithType(BirdType type) const {
    return FindBird([type](const Bird& bird) { return bird.birdType == type; });
}

const BirdTemplateConfig* Checkpoint::GetBirdWithIndex(int position) const {
    // Counts every entry, so the one returned may have an empty template.
    return position >= 0 && position < std::ssize(birdTemplates) ? &birdTemplates[position] : nullptr;
}

// Chooses in one pass, without summing the weights first. Each entry replaces the choice with a
// chance of its weight over the sum so far. With weights 1 and 3, the first is taken at 1/1 and
// the second replaces it at 3/4, which leaves the first 1/4. Null means that no entry has both a
// template and a weight above zero.
const BirdTemplateConfig* Checkpoint::GetRandomBird(BlockColor lastColor) const {
    const BirdTemplateConfig* chosen = nullptr;
    float weightSum = 0;
    for (const BirdTemplateConfig& entry : birdTemplates) {
        if (!entry.birdTemplate || entry.weight <= 0) continue;
        // With two birds of weight 1, the one of the last colour drops to 0.01 and comes up about
        // once in 101 choices.
        const float weight = entry.weight * (entry.birdTemplate->color == lastColor ? RepeatedColorWeight : 1);
        weightSum += weight;
        if (Random::Value() <= weight / weightSum) chosen = &entry;
    }
    return chosen;
}
