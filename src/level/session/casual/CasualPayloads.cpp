/*
 * Builds the payload objects in two steps: each Create has DataAsset make an empty instance, then
 * passes its arguments to Init, which fills in the fields and returns the same object so that the
 * calls chain. Each Init assigns every field of its class, so calling it again on an existing
 * payload leaves nothing behind from the first use. Strings and vectors are taken by value and
 * moved along, which spares further copies.
 */
#include "level/session/casual/CasualPayloads.h"

#include "engine/reflect/Describe.h"

// The bodies are empty, so they register no field of a payload with the reflection system; Init is
// what fills them.
DESCRIBE(TutorialActivated) {}
DESCRIBE(PowerUpUsed) {}
DESCRIBE(BoosterFormed) {}
DESCRIBE(MatchablesMatched) {}
DESCRIBE(BlastedMatchables) {}
DESCRIBE(CommonCore::BoosterActivated) {}
DESCRIBE(LoadCoreLevel) {}

Ref<TutorialActivated> TutorialActivated::Init(std::string newTutorialID) {
    tutorialID = std::move(newTutorialID);
    return this;
}

Ref<TutorialActivated> TutorialActivated::Create(std::string tutorialID) {
    return DataAsset::Create<TutorialActivated>()->Init(std::move(tutorialID));
}

Ref<PowerUpUsed> PowerUpUsed::Init(PowerUpItemID newItemID, int newAmount) {
    itemID = newItemID;
    amount = newAmount;
    return this;
}

Ref<PowerUpUsed> PowerUpUsed::Create(PowerUpItemID itemID, int amount) {
    return DataAsset::Create<PowerUpUsed>()->Init(itemID, amount);
}

Ref<BoosterFormed> BoosterFormed::Init(int newType, int newLevel) {
    type = newType;
    level = newLevel;
    return this;
}

Ref<BoosterFormed> BoosterFormed::Create(int type, int level) {
    return DataAsset::Create<BoosterFormed>()->Init(type, level);
}

// The count and the list are stored as given, so the caller has to see that newAmount agrees with
// newMatched.
Ref<MatchablesMatched> MatchablesMatched::Init(int newMatchIndex, int newAmount, Vector2 newPosition,
                                               std::vector<Ref<SceneObject>> newMatched) {
    matchIndex = newMatchIndex;
    amount = newAmount;
    position = newPosition;
    matched = std::move(newMatched);
    return this;
}

Ref<MatchablesMatched> MatchablesMatched::Create(int matchIndex, int amount, Vector2 position,
                                                 std::vector<Ref<SceneObject>> matched) {
    return DataAsset::Create<MatchablesMatched>()->Init(matchIndex, amount, position, std::move(matched));
}

// The two outer lists are stored as they come, without a comparison of their lengths.
Ref<BlastedMatchables> BlastedMatchables::Init(std::vector<int> newMatchableAmounts, Vector2 newPosition,
                                               std::vector<std::vector<Ref<SceneObject>>> newBlastedObjects) {
    matchableAmounts = std::move(newMatchableAmounts);
    position = newPosition;
    blastedObjects = std::move(newBlastedObjects);
    return this;
}

Ref<BlastedMatchables> BlastedMatchables::Create(std::vector<int> matchableAmounts, Vector2 position,
                                                 std::vector<std::vector<Ref<SceneObject>>> blastedObjects) {
    return DataAsset::Create<BlastedMatchables>()->Init(std::move(matchableAmounts), position,
                                                        std::move(blastedObjects));
}

Ref<CommonCore::BoosterActivated> CommonCore::BoosterActivated::Init(CoreEnums::Booster::BlastFlag newBlastFlags,
                                                                     int newBoosterLevel, bool newIsManualActivation) {
    blastFlags = newBlastFlags;
    boosterLevel = newBoosterLevel;
    isManualActivation = newIsManualActivation;
    return this;
}

Ref<CommonCore::BoosterActivated> CommonCore::BoosterActivated::Create(CoreEnums::Booster::BlastFlag blastFlags,
                                                                       int boosterLevel, bool isManualActivation) {
    // Inside a member of the class its own name is found without the CommonCore prefix.
    return DataAsset::Create<BoosterActivated>()->Init(blastFlags, boosterLevel, isManualActivation);
}

Ref<LoadCoreLevel> LoadCoreLevel::Init(std::string newLevelJson, int newOverrideNumber, std::string newLevelName,
                                       LevelType newLevelType) {
    levelJson = std::move(newLevelJson);
    overrideNumber = newOverrideNumber;
    levelName = std::move(newLevelName);
    levelType = newLevelType;
    return this;
}

Ref<LoadCoreLevel> LoadCoreLevel::Create(int overrideNumber, std::string levelJson, LevelType levelType) {
    // Init takes the JSON before the number, the other way round from this Create. The name is
    // left empty: Create(7, json, LevelType::Saga) gives overrideNumber 7 and levelName "".
    return DataAsset::Create<LoadCoreLevel>()->Init(std::move(levelJson), overrideNumber, {}, levelType);
}

// A level by name has no override number.
Ref<LoadCoreLevel> LoadCoreLevel::Create(std::string levelName, std::string levelJson, LevelType levelType) {
    // The -1 is also the field's default, so code that gets the payload can tell from it that
    // levelName is what counts.
    return DataAsset::Create<LoadCoreLevel>()->Init(std::move(levelJson), -1, std::move(levelName), levelType);
}
