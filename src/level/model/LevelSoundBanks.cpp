/*
 * Loads a fixed set of sound banks, then the bank of each listed character template that the
 * caller reports as in use. The caller's test takes GUIDs, so the template names in the table are
 * turned into GUIDs first, and the position in the list leads from each GUID back to its bank.
 */
#include "level/model/LevelSoundBanks.h"

#include "engine/assets/KeyedAssets.h"
#include "ui/audio/AudioWrapper.h"

namespace {

constexpr const char* CommonBanks[] = {"Core",        "Global",       "Cha_PC_Tansy", "Cha_PC_Quist",
                                       "Cha_PC_Cobb", "Cha_PC_Flick", "Cha_PC_Tumbo"};

// From a template to its bank.
constexpr std::pair<const char*, const char*> CharacterBanks[] = {
    {"MagicianPig", "Cha_NPC_Pig_Teleport"},
    {"BigBlock", "Cha_NPC_Pig_Pinata"},
    {"Pig", "Cha_NPC_Pig_Minion"},
    {"PigCub", "Cha_NPC_Pig_Minion"},
    {"PigGinger", "Cha_NPC_Pig_Minion"},
    {"PigSpotted", "Cha_NPC_Pig_Minion"},
    {"JellyPig", "Cha_NPC_Pig_Jelly"},
    {"HelmetPig", "Cha_NPC_Pig_Helmet"},
    {"BuilderBox", "Cha_NPC_Pig_Builder"},
    {"SapperBox", "Cha_NPC_Pig_Builder"},
    {"BubbleGumPig", "Cha_NPC_Pig_Bubble"},
    {"HatchlingCage", "Cha_NPC_Hatchling_Cage"},
    {"HatchlingBalloon", "Cha_NPC_Hatchling_Balloon"},
    {"BalloonBox", "Cha_NPC_Hatchling_Balloon"},
    {"Frog", "Cha_NPC_Frog"},
    {"Firefly", "Cha_NPC_Firefly"},
    {"FireflyCage", "Cha_NPC_Firefly"},
};

} // namespace

void PreloadLevelSoundBanks(const std::function<bool(const std::string&)>& isInUse) {
    for (const char* bank : CommonBanks) {
        AudioWrapper::Instance().LoadBank(bank);
    }
    // Each key is a digest of the template's name, worked out once rather than at every level's load.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const auto& entry : CharacterBanks) {
            all.push_back(KeyedAssets::GuidOf(entry.first));
        }
        return all;
    }();
    // The keys have the same order and length as CharacterBanks, so one index serves both.
    // Templates may share a bank: with Pig and PigCub both in use, LoadBank is called twice with
    // the same name.
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (isInUse(keys[index])) AudioWrapper::Instance().LoadBank(CharacterBanks[index].second);
    }
}
