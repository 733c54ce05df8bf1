#pragma once

#include <string>

#include "core/util/rules/CoreEnums.h"
#include "core/util/runtime/DisposableDataAsset.h"

namespace Meta {

// What the meta game knows of the level session.
class CoreManagerBase : public DisposableDataAsset {
public:
    // The attempts at the current type of level since it was last won.
    virtual int LastLevelRetryCount() const = 0;
};

} // namespace Meta

namespace CommonCore {

class CoreLevelLoaderBase;

// The level session: it starts, completes, fails and leaves levels. Level numbers count from 1.
class CoreManagerBase : public Meta::CoreManagerBase {
public:
    // The way for the player to start a level: it needs a life, and is ignored while another is loading.
    virtual void LoadLevel(::LevelType levelType, int levelNumber, const std::string& biomeOverride = {}) = 0;
    // The same without either check.
    virtual void LoadLevel(int levelNumber, ::LevelType levelType, const std::string& biomeOverride = {}) = 0;
    virtual void LoadNextLevel() = 0;
    virtual void LevelCompleted() = 0;
    virtual void LevelFailed(bool firstEntry, CoreEnums::Screens exitScreen) = 0;
    virtual void ExitLevel() = 0;

    virtual bool IsLoadingLevel() const = 0;
    virtual ::LevelType LevelType() const = 0;
    virtual int TotalLevelCount() const = 0;
    bool LevelToLoadExists(int levelIndex) const { return levelIndex < TotalLevelCount(); }
    virtual CoreLevelLoaderBase& CoreLevelLoader() const = 0;

    virtual int GetLevelRetryCount(::LevelType levelType) const = 0;
    virtual void ResetLevelRetryCount(::LevelType levelType) = 0;
    // The type of the last level that finished loading, as its number.
    virtual int LastLevelMode() const = 0;
    ::LevelType GetLastLevelMode() const {
        const int mode = LastLevelMode();
        const bool isKnown = mode >= int(::LevelType::EditorMode) && mode <= int(::LevelType::SLT);
        return isKnown ? static_cast<::LevelType>(mode) : ::LevelType::Saga;
    }
    virtual int LastExtraMovesSystemMode() const = 0;
    virtual void UpdateExtraMovesSystem(int mode, bool reset) = 0;

    CoreEnums::Screens OriginScreen() const { return m_originScreen; }
    void SetOriginScreen(CoreEnums::Screens screen) { m_originScreen = screen; }
    CoreEnums::Screens ExitScreen() const { return m_exitScreen; }
    void SetExitScreen(CoreEnums::Screens screen) { m_exitScreen = screen; }
    int LastLoadedLevelNumber() const { return m_lastLoadedLevelNumber; }
    void SetLastLoadedLevelNumber(int number) { m_lastLoadedLevelNumber = number; }
    // The count that the last reset cleared.
    int UnresetLevelAttempt() const { return m_unresetLevelAttempt; }
    void SetUnresetLevelAttempt(int count) { m_unresetLevelAttempt = count; }

    virtual void SetCurrentSagaLevel(int level) = 0;
    virtual void DebugIncreaseCurrentSagaLevel() = 0;
    virtual void DebugDecreaseCurrentSagaLevel() = 0;
    virtual void DebugSetPlayerXP(int value) = 0;
    virtual void DebugCompleteLevel(int level, ::LevelType levelType) = 0;

private:
    CoreEnums::Screens m_originScreen = CoreEnums::Screens::Map;
    CoreEnums::Screens m_exitScreen = CoreEnums::Screens::Map;
    int m_lastLoadedLevelNumber = 0;
    int m_unresetLevelAttempt = 0;
};

} // namespace CommonCore
