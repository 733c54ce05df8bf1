#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "backend/save/ValidationResult.h"
#include "content/levels/LevelPackManifest.h"
#include "engine/scene/DataAsset.h"

class TextAsset;

// Lists and packs of levels as data assets, for tools. The game reads zip packs instead.

class LevelList {
public:
    const std::vector<std::string>& Levels() const { return levelList; }
    int Count() const { return static_cast<int>(levelList.size()); }
    void Add(std::string name) { levelList.push_back(std::move(name)); }
    // Empty for an index that it does not have.
    std::string GetLevelByIndex(int index) const { return index >= 0 && index < Count() ? levelList[index] : ""; }

private:
    std::vector<std::string> levelList;
};

class LevelDifficultyGroups {
public:
    // By difficulty.
    const std::vector<LevelList>& Groups() const { return levelDifficultyGroups; }
    void AddLevelToGroup(size_t difficulty, std::string levelPath);

private:
    std::vector<LevelList> levelDifficultyGroups;
};

namespace CommonCore {

// Its levels are numbered from `levelIndexOffset` + 1.
class LevelPack : public DataAsset {
    DESCRIBED(LevelPack, DataAsset)

public:
    ValidationResult Validate();
    std::string ToString() const;

    std::string validateMessage;
    bool isLocked = false;
    int levelIndexOffset = 0;
    std::vector<Ref<TextAsset>> levels;
};

// The names of a pack's levels.
struct LevelOrder {
    explicit LevelOrder(std::string packName) : originalLevelPack(std::move(packName)) {}
    explicit LevelOrder(const LevelPack& pack);

    std::string originalLevelPack;
    std::vector<std::string> levels;
};

} // namespace CommonCore

class LevelPackOrder : public DataAsset {
    DESCRIBED(LevelPackOrder, DataAsset)

public:
    ValidationResult Validate();

    std::string validateMessage;
    std::vector<Ref<CommonCore::LevelPack>> levelPacks;
};

// A set of packs, each as its zip's manifest describes it, used as a list of them.
class LevelPackData : public DataAsset {
    DESCRIBED(LevelPackData, DataAsset)

public:
    Core::LevelPack& operator[](int index) { return packs.at(index); }
    const Core::LevelPack& operator[](int index) const { return packs.at(index); }
    int Count() const { return static_cast<int>(packs.size()); }
    bool IsReadOnly() const { return false; }
    void Add(Core::LevelPack pack) { packs.push_back(std::move(pack)); }
    void Clear() { packs.clear(); }
    bool Contains(const Core::LevelPack& pack) const { return std::ranges::find(packs, pack) != packs.end(); }
    void CopyTo(std::vector<Core::LevelPack>& array, int arrayIndex) const;
    // The first equal pack; false when there is none.
    bool Remove(const Core::LevelPack& pack);
    auto begin() const { return packs.begin(); }
    auto end() const { return packs.end(); }

    std::vector<Core::LevelPack> packs;
    std::string tag;
};
