/*
 * Checks and edits lists of levels and packs held as data assets. LevelPackOrder::Validate walks
 * its packs and calls LevelPack::Validate on each one that is set, folding the pack's own messages
 * into its report. Both start by clearing validateMessage, add one line per problem and count as
 * valid when it stays empty. The DESCRIBE blocks name the fields that reflection sees, and
 * validateMessage is not among them.
 */
#include "level/session/casual/LevelLists.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/assets/TextAsset.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"

namespace {

void AppendLine(std::string& text, const std::string& line) {
    text += (text.empty() ? "" : "\n") + line;
}

} // namespace

DESCRIBE(CommonCore::LevelPack) {
    FIELDS(levels, levelIndexOffset, isLocked);
}

DESCRIBE(LevelPackOrder) {
    FIELDS(levelPacks);
}

DESCRIBE(LevelPackData) {
    FIELDS(packs, tag);
}

void LevelDifficultyGroups::AddLevelToGroup(size_t difficulty, std::string levelPath) {
    // Grows the list just far enough: difficulty 3 on an empty list makes four groups, of which 0
    // to 2 stay empty.
    if (difficulty >= levelDifficultyGroups.size()) levelDifficultyGroups.resize(difficulty + 1);
    levelDifficultyGroups[difficulty].Add(std::move(levelPath));
}

ValidationResult CommonCore::LevelPack::Validate() {
    validateMessage.clear();
    std::map<std::string, int> numbers;
    int number = levelIndexOffset;
    for (const Ref<TextAsset>& level : levels) {
        // Counted before the checks, so an unset level still uses up its number. With an offset of
        // 20 the first level is 21.
        ++number;
        if (!level) {
            AppendLine(validateMessage, Format("Level {0} is not set", number));
        } else if (const auto [first, isNew] = numbers.emplace(level->Name(), number); !isNew) {
            // emplace keeps the earlier entry, so a name at 21, 23 and 25 is reported as "21 and
            // 23" and then "21 and 25".
            AppendLine(validateMessage,
                       Format("Duplicate level name '{0}' at {1} and {2}", first->first, first->second, number));
        }
    }
    return {validateMessage.empty(), validateMessage};
}

std::string CommonCore::LevelPack::ToString() const {
    // An offset of 20 and five levels give "(21-25)"; an empty pack gives "(21-20)".
    return Format("LevelPack {0} ({1}-{2})", Name(), levelIndexOffset + 1, levelIndexOffset + std::ssize(levels));
}

CommonCore::LevelOrder::LevelOrder(const LevelPack& pack) : originalLevelPack(pack.Name()) {
    for (const Ref<TextAsset>& level : pack.levels) {
        // Unset levels are left out, so an index here can be lower than the level's index in the
        // pack.
        if (level) levels.push_back(level->Name());
    }
}

ValidationResult LevelPackOrder::Validate() {
    validateMessage.clear();
    for (auto pack = levelPacks.begin(); pack != levelPacks.end(); ++pack) {
        if (!*pack) {
            AppendLine(validateMessage, Format("Found empty LevelPack at index: {0}", pack - levelPacks.begin()));
            continue;
        }
        const std::string name = (*pack)->Name();
        // Searches only the packs before this one, so the first occurrence passes and each later
        // one is reported.
        if (std::find(levelPacks.begin(), pack, *pack) != pack) {
            AppendLine(validateMessage, "Found duplicate LevelPack: " + name);
        }
        if (const ValidationResult own = (*pack)->Validate(); !own.isValid) {
            AppendLine(validateMessage, name + ": " + own.message);
        }
    }
    return {validateMessage.empty(), validateMessage};
}

void LevelPackData::CopyTo(std::vector<Core::LevelPack>& array, int arrayIndex) const {
    // The sign is tested first because the sum is unsigned: with three packs, -1 would wrap round
    // to 2 and could pass. The array is never grown, so the caller must size it.
    if (arrayIndex < 0 || arrayIndex + packs.size() > array.size()) {
        throw std::out_of_range("arrayIndex");
    }
    std::ranges::copy(packs, array.begin() + arrayIndex);
}

bool LevelPackData::Remove(const Core::LevelPack& pack) {
    const auto found = std::ranges::find(packs, pack);
    if (found == packs.end()) return false;
    packs.erase(found);
    return true;
}
