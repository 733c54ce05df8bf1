#pragma once

#include "config/items/InventoryItems.h"
#include "economy/chests/ChestProgressBar.h"
#include "ui/view/ContentTable.h"

class Button;
class ChapterManager;
class CoreLevelManager;
class IUserPrefs;
class IntroManager;
class LocalizedRichText;
class PlayButton;
class StarChestManager;
class UIStarChest;
struct Event_MenuToggle;

// The map's stars towards the next star chest. It saves what it last showed, and always animates from there, so a win
// is shown even after a restart. The chapter's title and the play button's number wait for it too.
class UIStarChestProgressBar : public ChestProgressBar {
    DESCRIBED(UIStarChestProgressBar, ChestProgressBar)

public:
    static constexpr const char* PREVIOUS_INTERVAL_KEY = "previous_star_chest_interval";

    // What was last shown; -1 until there is something.
    struct StarChestData {
        DESCRIBED(StarChestData)
        static constexpr const char* Key = "StarChestDataKey";

        int lastStarAmountProgress = -1;
        // Chests completed.
        int lastShownSagaRewardProgress = -1;
        // The player's real progress at the time of saving.
        int lastSagaLevel = -1;
        int lastSnippetAmount = -1;
    };

    void Setup();
    bool IsSetupDone() const { return m_starChestData.lastStarAmountProgress >= 0; }
    // Takes the present progress as shown, without animation.
    void SetCurrentValues();
    // The interval that the bar was last filling towards; -1 before its first update.
    int PreviousStarChestInterval() const;
    void SetPreviousStarChestInterval(int interval);

    // The first two end after the popup of the chest that they present.
    Routine UpdateStarChestProgress();
    Routine CheckStarChestReward();
    Routine ShowWelcomeTooltip();

    void OnClickButton();

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnMenuToggle(const Event_MenuToggle& event);

    StarChestData FirstRecord() const;
    void SetupInitialValues();
    void ShowChapterTitle(int snippetAmount);
    void ShowLevelNumber(int level, bool withEffects);
    void ShowStars(int stars, int limit);
    void SaveShownValues(int stars, int chests);
    void SaveRecord();
    int CurrentInterval() const;

    Routine AnimateBar(int stars, int chests, int limit);
    Routine FillAndOpenChest(int stars, int limit);
    Routine FlyStars(int from, int to, int limit);
    void OnStarArrived(int earlierArrivals, int limit);
    Routine ClaimStarChest();
    Routine Present(std::optional<InventoryItemBundle> bundle, ContentTable content);

    Ref<PlayButton> m_playButton;
    Ref<LocalizedRichText> m_chapterNameTitle;
    Ref<Button> m_button;
    Ref<Transform> m_flyingXPStart;
    // Whole seconds after the last star has set off.
    float m_delay = 1;
    Ref<UIStarChest> m_chest;
    Ref<Transform> m_starIcon;
    Ref<ClipPlayer> m_starGlowAnim;
    Ref<Meter> m_progressBarMeter;

    Inject<ChapterManager> m_chapterManager;
    Inject<StarChestManager> m_starChestManager;
    Inject<CoreLevelManager> m_coreLevelManager;
    Inject<IUserPrefs> m_userPrefs;
    Inject<IntroManager> m_introManager;

    StarChestData m_starChestData;
};
