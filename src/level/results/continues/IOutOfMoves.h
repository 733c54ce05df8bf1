#pragma once

#include "config/parameters/GameParameterDataBase.h"
#include "economy/rewards/Reward.h"
#include "economy/sprites/GenericSpriteMapping.h"
#include "engine/base/Vector.h"

class ICollectionEventManager;
class IEventConfigurationManager;
class IEventManager;
class ILocalizedElement;

// What OutOfMovesLogic needs to know of the player and the level.
class IOutOfMoves {
public:
    virtual ~IOutOfMoves() = default;

    // Whether winning this level would fill the chest.
    virtual bool HasSunChestReward() const = 0;
    virtual bool HasStarChestReward() const = 0;
    // 1 on a first attempt.
    virtual int LastLevelRetryCount() const = 0;
    virtual int DisableLossAversionOnNextAttempts() const = 0;
    virtual std::vector<Ref<ICollectionEventManager>> ActiveCollectionEventManagers() const = 0;
    // The text id of the name of the tokens that the event of that skin collects.
    virtual std::string GetEventTokenName(const std::string& skin) const = 0;
    virtual Ref<IEventConfigurationManager> EventConfigurationManager() const = 0;
    virtual Ref<IEventManager> TeamVsTeamEvent() const = 0;
    virtual GameParameterDataBase::FailScreenLayoutConfig LayoutConfig() const = 0;
    virtual int WinStreakLevel() const = 0;
    virtual LevelRewards CurrentLevelRewards() const = 0;
    virtual bool IsTutorialLevel() const = 0;
    virtual bool WinStreakVisible() const = 0;
    virtual bool CanBuyMoves() const = 0;
    // Whether the streak is shown as stages.
    virtual bool IsBrisaTest() const = 0;
};

// Where OutOfMovesLogic shows what it has chosen.
class IOutOfMovesLayout {
public:
    virtual ~IOutOfMovesLayout() = default;

    // Chooses between the missing goals and what a win would bring.
    virtual void SetContainer(bool showsLoss, bool isTutorial, bool winStreakVisible) = 0;
    virtual void ClearContainer() = 0;
    virtual void AddPositiveItem(SpriteType type) = 0;
    // The animated form, at an offset from the middle of a cluster.
    virtual void AddPositiveOrb(SpriteType type, Vector2 offset) = 0;
    virtual void SetPositiveText(const std::string& textId, const std::string& tokenTextId) = 0;

    virtual void AddLossAversionItems(const Ref<Sprite>& sprite, int score, bool isNewWinStreak) = 0;
    virtual void AddLossAversionItems(SpriteType type, int score, bool isWinStreakBrisa) = 0;
    virtual SpriteType SpriteTypeOf(const std::string& itemId) const = 0;
};
