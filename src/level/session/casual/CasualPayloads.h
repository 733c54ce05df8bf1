/*
 * Defines small data objects that carry the details of a game event from its sender to its
 * receivers. Callers make one with the static Create, which fills it through Init; the fields are
 * public, so receivers read them directly. For the same reason, a change made by one holder shows
 * for everyone with a Ref to the same object.
 */
#pragma once

#include <string>
#include <vector>

#include "config/items/ItemIds.h"
#include "core/util/rules/CoreEnums.h"
#include "engine/base/Vector.h"
#include "engine/scene/DataAsset.h"

// A declaration is enough, as the payloads only hold Refs to scene objects.
class SceneObject;

// Payloads of the game events that our casual games have in common.

class TutorialActivated : public DataAsset {
    DESCRIBED(TutorialActivated, DataAsset)

public:
    static Ref<TutorialActivated> Create(std::string tutorialID);
    Ref<TutorialActivated> Init(std::string newTutorialID);

    // Empty when the tutorial is over.
    std::string tutorialID;
};

// Names a level in one of two ways, by number or by name, with its JSON beside it. Which of the
// two applies shows in overrideNumber.
class LoadCoreLevel : public DataAsset {
    DESCRIBED(LoadCoreLevel, DataAsset)

public:
    // The type of the first argument picks the overload: an int gives a level by number, a string
    // one by name.
    static Ref<LoadCoreLevel> Create(int overrideNumber, std::string levelJson, LevelType levelType);
    static Ref<LoadCoreLevel> Create(std::string levelName, std::string levelJson, LevelType levelType);
    Ref<LoadCoreLevel> Init(std::string newLevelJson, int newOverrideNumber, std::string newLevelName,
                            LevelType newLevelType);

    std::string levelJson;
    int overrideNumber = -1;
    std::string levelName;
    LevelType levelType = LevelType::Saga;
};

class PowerUpUsed : public DataAsset {
    DESCRIBED(PowerUpUsed, DataAsset)

public:
    static Ref<PowerUpUsed> Create(PowerUpItemID itemID, int amount);
    Ref<PowerUpUsed> Init(PowerUpItemID newItemID, int newAmount);

    PowerUpItemID itemID = PowerUpItemID::Undefined;
    int amount = 0;
};

class BoosterFormed : public DataAsset {
    DESCRIBED(BoosterFormed, DataAsset)

public:
    static Ref<BoosterFormed> Create(int type, int level);
    Ref<BoosterFormed> Init(int newType, int newLevel);

    int type = 0;
    int level = 0;
};

class MatchablesMatched : public DataAsset {
    DESCRIBED(MatchablesMatched, DataAsset)

public:
    static Ref<MatchablesMatched> Create(int matchIndex, int amount, Vector2 position,
                                         std::vector<Ref<SceneObject>> matched);
    Ref<MatchablesMatched> Init(int newMatchIndex, int newAmount, Vector2 newPosition,
                                std::vector<Ref<SceneObject>> newMatched);

    int matchIndex = 0;
    // Stored apart from matched, so it does not follow when that list is changed.
    int amount = 0;
    Vector2 position{0};
    std::vector<Ref<SceneObject>> matched;
};

class BlastedMatchables : public DataAsset {
    DESCRIBED(BlastedMatchables, DataAsset)

public:
    static Ref<BlastedMatchables> Create(std::vector<int> matchableAmounts, Vector2 position,
                                         std::vector<std::vector<Ref<SceneObject>>> blastedObjects);
    Ref<BlastedMatchables> Init(std::vector<int> newMatchableAmounts, Vector2 newPosition,
                                std::vector<std::vector<Ref<SceneObject>>> newBlastedObjects);

    std::vector<int> matchableAmounts;
    Vector2 position{0};
    // One level deeper than in MatchablesMatched: the objects come in groups.
    std::vector<std::vector<Ref<SceneObject>>> blastedObjects;
};

namespace CommonCore {

class BoosterActivated : public DataAsset {
    DESCRIBED(BoosterActivated, DataAsset)

public:
    static Ref<BoosterActivated> Create(CoreEnums::Booster::BlastFlag blastFlags, int boosterLevel,
                                        bool isManualActivation);
    Ref<BoosterActivated> Init(CoreEnums::Booster::BlastFlag newBlastFlags, int newBoosterLevel,
                               bool newIsManualActivation);

    CoreEnums::Booster::BlastFlag blastFlags = CoreEnums::Booster::BlastFlag::None;
    int boosterLevel = 0;
    bool isManualActivation = false;
};

} // namespace CommonCore

// The sizes of match that earn a booster.
struct BoosterData {
    // The sizes overlap when read as lower bounds, since a match of 12 reaches all three, so such
    // a test has to start with the largest: 7 fails BigMatch and stops at MediumMatch.
    static constexpr int BigMatch = 10;
    static constexpr int MediumMatch = 6;
    static constexpr int NormalMatch = 4;
};
