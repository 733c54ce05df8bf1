#pragma once

#include "backend/responses/SinglePlayerEventResponse.h"
#include "economy/rewards/ChestLogic.h"
#include "level/results/continues/IOutOfMoves.h"

// Chooses what the out-of-moves popup says: what giving up would lose, what a win would bring, and who says it.
class OutOfMovesLogic : public Logic<IOutOfMoves> {
public:
    // The names of the last four end their text ids.
    enum class PositiveEnforcement { None, StarSun, Star, Sun, Kiosk, MaxWinstreak, AngerOrb1, AngerOrb2 };
    friend ENUM_NAMES(PositiveEnforcement, None, StarSun, Star, Sun, Kiosk, MaxWinstreak, AngerOrb1, AngerOrb2);

    struct EventRewards {
        // Dearest first.
        std::vector<SinglePlayerEventResponse::PricedReward> rewards;
        std::string skin;
    };

    using Logic::Logic;

    // Only on the first attempts at a level, as many as configured.
    bool ShowLossAversionFromConfig() const;
    void SetLossAversionIcons(IOutOfMovesLayout& layout, bool isSLTLevel) const;

    PositiveEnforcement ShowPositiveEnforcement(bool isSLTLevel) const;
    void SetPositiveEnforcement(PositiveEnforcement enforcement, IOutOfMovesLayout& layout) const;
    // Up to three that the tokens of this level would pay for, of the first event that has any.
    EventRewards GetEventRewards() const;
    bool HasEventReward() const { return !GetEventRewards().rewards.empty(); }

    // Empty for none.
    std::string GetCharacter() const;

private:
    void AddStakes(IOutOfMovesLayout& layout, bool isSLTLevel) const;
    void AddEventRewards(IOutOfMovesLayout& layout) const;
    void AddStreakOrbs(PositiveEnforcement enforcement, IOutOfMovesLayout& layout) const;
    // The streak's orbs of `pos` are animated and set about the middle under `isAbTest`, by their index `i`; every
    // other item is a plain picture.
    void CreateItem(SpriteType type, IOutOfMovesLayout& layout, bool isAbTest, int i, PositiveEnforcement pos) const;
};
