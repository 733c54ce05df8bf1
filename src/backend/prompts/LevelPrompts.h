#pragma once

#include "core/services/IUnlockableFeature.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

class CoreProgressBase;
class INetworkProviderManager;
class IUserPrefs;
class MetaGameParameters;
class SkerrySessionManager;

// A prompt that is due on the map right after certain saga levels, once for each.
class LevelPrompt : public Object, public IUnlockableFeature {
    DESCRIBED(LevelPrompt, Object)

public:
    // The listed level that the player has just won, or 0.
    int GetLevelToShow() const;
    int LastShownLevel() const;
    void SetLastShownLevel(int level);

    bool Unlocked() const override { return GetLevelToShow() > 0; }
    bool UnlockPopupShown() const override { return LastShownLevel() >= GetLevelToShow(); }
    bool HasPopupBeenShown() const { return UnlockPopupShown(); }
    bool UnlockOnCorrectLevel() const { return Unlocked(); }
    Observable<> ShowUnlockPopup() override;

protected:
    LevelPrompt(const char* lastLevelKey, const char* parseFailure)
        : m_lastLevelKey(lastLevelKey), m_parseFailure(parseFailure) {}

    // A JSON array of saga levels.
    virtual const std::string& ListedLevels() const = 0;
    // The stream completes when the prompt is over.
    virtual Observable<> Offer() = 0;

    Inject<MetaGameParameters> m_metaGameParameters;

private:
    const char* m_lastLevelKey;
    const char* m_parseFailure;
    Inject<CoreProgressBase> m_progress;
    Inject<IUserPrefs> m_userPrefs;
};

// Invites a player who has not signed in to do so.
class ShowSignInPopupManager : public LevelPrompt {
    DESCRIBED(ShowSignInPopupManager, LevelPrompt)

public:
    static constexpr const char* LAST_LEVEL_DISPLAY_KEY = "show_sign_in_popup_level";

    ShowSignInPopupManager()
        : LevelPrompt(LAST_LEVEL_DISPLAY_KEY,
                      "[ShowSignInPopupManager] Failed to parse GameParameters.Data.SignInPopupSagaLevels") {}

    bool Unlocked() const override;

private:
    const std::string& ListedLevels() const override;
    Observable<> Offer() override;

    Inject<SkerrySessionManager> m_skerrySessionManager;
    Inject<INetworkProviderManager> m_networkProviderManager;
};

// Asks the store for its rating dialog, which the store may or may not show.
class ShowRatingManager : public LevelPrompt {
    DESCRIBED(ShowRatingManager, LevelPrompt)

public:
    static constexpr const char* LAST_LEVEL_DISPLAY_KEY = "show_rating_popup_level";

    ShowRatingManager()
        : LevelPrompt(LAST_LEVEL_DISPLAY_KEY,
                      "[ShowRatingManager] Failed to parse GameParameters.Data.RatingPromptSagaLevel") {}

    // Asks the store whatever the level.
    Observable<> CheatRequestAppRating() { return ShowUnlockPopup(); }

private:
    const std::string& ListedLevels() const override;
    Observable<> Offer() override { return ShowAppRating(); }
    Observable<> ShowAppRating();
    void RequestAppRating(const Lifetime& cancelationToken);

    // Ends the review request of the last offer when the next one begins.
    Lifetime m_cancelationTokenSource;
};
