#include "level/model/LevelSoundBanks.h"

#include "engine/assets/KeyedAssets.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "level/presentation/audio/AudioWrapper.h"

namespace {

constexpr const char* CommonBanks[] = {"Core",        "Global",       "Cha_PC_Tansy", "Cha_PC_Quist",
                                       "Cha_PC_Cobb", "Cha_PC_Flick", "Cha_PC_Tumbo"};

// From a template to its bank.
constexpr std::pair<const char*, const char*> CharacterBanks[] = {
    {"MagicianPig", "Cha_NPC_Pig_Teleport"},
    {"BigBlock", "Cha_NPC_Pig_Pinata"},
    {"Pig", "Cha_NPC_Pig_Minion"},
    {"JellyPig", "Cha_NPC_Pig_Jelly"},
    {"HelmetPig", "Cha_NPC_Pig_Helmet"},
    {"BuilderBox", "Cha_NPC_Pig_Builder"},
    {"SapperBox", "Cha_NPC_Pig_Builder"},
    {"BubbleGumPig", "Cha_NPC_Pig_Bubble"},
    {"HatchlingCage", "Cha_NPC_Hatchling_Cage"},
    {"HatchlingBalloon", "Cha_NPC_Hatchling_Balloon"},
    {"Frog", "Cha_NPC_Frog"},
    {"Firefly", "Cha_NPC_Firefly"},
    {"CagedFirefly", "Cha_NPC_Firefly"},
};

// A character whose sounds are in a shared bank has none of its own.
void LoadIfBuilt(const std::string& name) {
    if (std::ranges::any_of(Mixer::Banks(), [&name](const Ref<SoundBank>& bank) { return bank->Name() == name; })) {
        AudioWrapper::Instance().LoadBank(name);
    }
}

} // namespace

void PreloadLevelSoundBanks(const std::function<bool(const std::string&)>& isInUse) {
    std::ranges::for_each(CommonBanks, LoadIfBuilt);
    for (const auto& [templateName, bank] : CharacterBanks) {
        if (isInUse(KeyedAssets::GuidOf(templateName))) LoadIfBuilt(bank);
    }
}
