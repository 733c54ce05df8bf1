#include "level/session/casual/CasualPayloads.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TutorialActivated) {}
DESCRIBE(PowerUpUsed) {}
DESCRIBE(BoosterFormed) {}
DESCRIBE(MatchablesMatched) {}
DESCRIBE(BlastedMatchables) {}
DESCRIBE(CommonCore::BoosterActivated) {}
DESCRIBE(LoadCoreLevel) {}

Ref<TutorialActivated> TutorialActivated::Create(std::string tutorialID) {
    const auto payload = DataAsset::Create<TutorialActivated>();
    payload->tutorialID = std::move(tutorialID);
    return payload;
}

Ref<PowerUpUsed> PowerUpUsed::Create(PowerUpItemID itemID, int amount) {
    const auto payload = DataAsset::Create<PowerUpUsed>();
    payload->itemID = itemID;
    payload->amount = amount;
    return payload;
}

Ref<BoosterFormed> BoosterFormed::Create(int type, int level) {
    const auto payload = DataAsset::Create<BoosterFormed>();
    payload->type = type;
    payload->level = level;
    return payload;
}

Ref<MatchablesMatched> MatchablesMatched::Create(int matchIndex, int amount, Vector2 position,
                                                 std::vector<Ref<SceneObject>> matched) {
    const auto payload = DataAsset::Create<MatchablesMatched>();
    payload->matchIndex = matchIndex;
    payload->amount = amount;
    payload->position = position;
    payload->matched = std::move(matched);
    return payload;
}

Ref<BlastedMatchables> BlastedMatchables::Create(std::vector<int> matchableAmounts, Vector2 position,
                                                 std::vector<std::vector<Ref<SceneObject>>> blastedObjects) {
    const auto payload = DataAsset::Create<BlastedMatchables>();
    payload->matchableAmounts = std::move(matchableAmounts);
    payload->position = position;
    payload->blastedObjects = std::move(blastedObjects);
    return payload;
}

Ref<CommonCore::BoosterActivated> CommonCore::BoosterActivated::Create(CoreEnums::Booster::BlastFlag blastFlags,
                                                                       int boosterLevel, bool isManualActivation) {
    const auto payload = DataAsset::Create<BoosterActivated>();
    payload->blastFlags = blastFlags;
    payload->boosterLevel = boosterLevel;
    payload->isManualActivation = isManualActivation;
    return payload;
}

Ref<LoadCoreLevel> LoadCoreLevel::Create(int overrideNumber, std::string levelJson, LevelType levelType) {
    const auto payload = DataAsset::Create<LoadCoreLevel>();
    payload->overrideNumber = overrideNumber;
    payload->levelJson = std::move(levelJson);
    payload->levelType = levelType;
    return payload;
}

Ref<LoadCoreLevel> LoadCoreLevel::Create(std::string levelName, std::string levelJson, LevelType levelType) {
    const auto payload = DataAsset::Create<LoadCoreLevel>();
    payload->levelName = std::move(levelName);
    payload->levelJson = std::move(levelJson);
    payload->levelType = levelType;
    return payload;
}
