/*
 * Keeps the type, moves, version and modification of the current level for others to write and
 * read. The setters only store what they are given, so the values agree with each other only as
 * far as the callers see to it. ResetBeforeLoadLevel has to run before the new level's numbers are
 * set, or it would wipe them.
 */
#pragma once

#include <optional>

#include "content/levels/LevelBalancer.h"
#include "core/services/ICoreLevelManager.h"
#include "core/util/rules/LevelDifficulty.h"
#include "core/util/rules/LevelType.h"
#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/base/Delegate.h"
#include "engine/inject/Inject.h"

class ILevelContentManager;

// The numbers of the level being played, which outlast its scene, and the difficulty of saga levels.
class CoreLevelManagerBase : public DisposableDataAsset, public ICoreLevelManager {
    DESCRIBED(CoreLevelManagerBase, DisposableDataAsset)

public:
    // Calls back at once; there is nothing to wait for.
    void Init(Delegate<void(const TypeInfo&)> onInitDone);
    bool IsInit() const { return m_isInit; }

    ::LevelType LevelType() const override { return m_levelType; }
    void SetLevelType(::LevelType levelType) { m_levelType = levelType; }
    int MovesAmount() const { return m_movesAmount; }
    // Independent of the base amount: for a level of 20 moves that is balanced to 23, the caller
    // sets 23 here and 20 through SetMovesBase.
    void SetMovesAmount(int moves) { m_movesAmount = moves; }
    // Before balancing.
    int BaseMovesAmount() const { return m_baseMovesAmount; }
    void SetMovesBase(int moves) { m_baseMovesAmount = moves; }
    int CurrentLevelVersion() const { return m_currentLevelVersion; }
    void SetCurrentLevelVersion(int version) { m_currentLevelVersion = version; }
    // Empty until a modification is set, and again after ResetBeforeLoadLevel, so test it before
    // reading.
    const std::optional<LevelModificationData>& CurrentLevelModification() const { return m_currentLevelModification; }
    // Taken by value and moved into place, so a caller that is done with its data can move it in.
    void SetCurrentLevelModificationData(LevelModificationData data) { m_currentLevelModification = std::move(data); }
    // Keeps the level type.
    void ResetBeforeLoadLevel();

    LevelDifficultyTag GetLevelDifficultyTag(int levelNumber) const override;
    LevelDifficulty GetLevelDifficulty(int levelNumber) const;
    Ref<ILevelContentManager> LevelContentManager() const { return m_contentManager; }

private:
    int m_movesAmount = 0;
    int m_baseMovesAmount = 0;
    int m_currentLevelVersion = 0;
    std::optional<LevelModificationData> m_currentLevelModification;
    ::LevelType m_levelType = ::LevelType::Saga;
    // Init turns it on, and ResetBeforeLoadLevel leaves it on.
    bool m_isInit = false;
    Inject<ILevelContentManager> m_contentManager;
};
