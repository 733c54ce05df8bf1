/*
 * Fills the pre-level popup with the level's title, difficulty and goal icons, and sets up the
 * extra bird offer if it is enabled. Init does this once, and OnAppeared refreshes the offer's
 * button when the popup is on screen. Play and back both leave through ClosePopup, which settles
 * the extra bird purchase before closing; play then runs Callback as well. The two tutorial flags
 * set in Init decide whether the back button works.
 */
#include "meta/map/play/PreLevelPopup.h"

#include "backend/profile/CoreProgressBase.h"
#include "config/parameters/MapConfigs.h"
#include "core/util/logging/Debug.h"
#include "core/util/rules/BlockKinds.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/bars/CoinsBar.h"
#include "engine/base/Json.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "level/hud/start/PreLevelExtraBirdManager.h"
#include "level/hud/start/UIExtraBirdPanel.h"
#include "level/model/LevelGoalsIconConfig.h"
#include "level/model/content/ILevelContentManager.h"
#include "level/model/data/CoreLevelSerializer.h"
#include "level/model/data/LevelData.h"
#include "level/model/data/PlacementRecords.h"
#include "level/results/UIGoalIcon.h"
#include "meta/events/endgame/EndGameEventManager.h"
#include "meta/map/tutorials/IMapTutorials.h"
#include "ui/localization/labels/LocalizedRichText.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr float ContainerWidth = 950;
constexpr const char* ExtraBirdTutorial = "TUTORIAL_PRE_LEVEL_EXTRA_BIRD";

// The goals that are counted from the level's own objects, in the order in which they first occur.
std::vector<CheckpointData::GoalData> CountedGoals(const std::string& levelJson) {
    std::vector<CheckpointData::GoalData> goals;
    try {
        // The loop binds to a member of the temporary LevelData, which keeps the whole object
        // alive until the loop ends. A level that yields no data falls back to a default
        // LevelData.
        for (const CheckpointData& checkpoint :
             CoreLevelSerializer::LoadLevelDataFromJson(levelJson).value_or(LevelData()).checkpoints) {
            // A negative amount marks a goal that is counted from the level's objects; goals with
            // a fixed amount of 0 or more get no icon.
            std::ranges::copy_if(checkpoint.goals, std::back_inserter(goals),
                                 [](const CheckpointData::GoalData& goal) { return goal.amount < 0; });
        }
    } catch (const JsonError& error) {
        // Bad JSON costs the popup its goal icons but does not stop it from opening.
        Debug::LogException(error);
    }
    return goals;
}

} // namespace

DESCRIBE(PreLevelPopup) {
    FIELDS(m_levelContentGoals, m_levelNameText, m_levelGoalIconTemplate, m_extraBirdPanel, m_coinBar,
           m_difficultyAssets, m_container, m_containerLargeHeight, m_containerSmallHeight);
    INJECTS(m_coreProgress, m_levelContentManager, m_iconConfig, m_endGameEventManager, m_preLevelExtraBirdManager,
            m_difficultyContent, m_sceneObjectFactory, m_tutorialManager);
    METHODS(OnClickPlay, ClosePopup, SetExtraOn, SetExtraOff);
}

void PreLevelPopup::Init(const ContentTable& content) {
    Super::Init(content);
    const bool isEndGame = m_endGameEventManager->IsParticipatingInEvent();
    const int level = m_coreProgress->CurrentSagaLevel();
    m_levelNameText->SetText(isEndGame ? EndGameLocalizationKey : SagaLocalizationKey);
    m_levelNameText->SetArgument("level", level);
    m_difficultyContent->SetDifficultyContent(m_difficultyAssets);
    // Content is indexed from 0, so saga level 12 reads index 11. During the challenge the goals
    // come from its own next level.
    CreateLevelGoals((isEndGame ? m_endGameEventManager->GetNextLevelIndex() : level) - 1);

    const PreLevelExtraBirdManager& offer = *m_preLevelExtraBirdManager;
    ShowExtraBird(offer.IsExtraBirdEnabled());
    m_coinBar->ToggleBar(offer.IsExtraBirdEnabled());
    m_coinBar->SetData("pre_movesplus1");
    // With the offer off, its config and product are not touched and both flags stay false, which
    // leaves the back button free.
    if (offer.IsExtraBirdEnabled()) {
        // With an unlock level of 20, level 19 is still locked and level 20 is unlocked.
        m_isUnlocked = level >= offer.Config()->UnlockLevel;
        m_isPreLevelExtraBirdTutorialActive = !offer.HasTutorialBeenShown();
        m_extraBirdPanel->Setup(level, *offer.Config(), *offer.Product());
    }
}

void PreLevelPopup::OnAppeared() {
    Super::OnAppeared();
    if (m_extraBirdPanel->IsActiveAndEnabled()) m_extraBirdPanel->UpdateButtonState();
}

void PreLevelPopup::BackButtonPress() {
    // Blocked only while the tutorial is due and the bird is unlocked. Below the unlock level the
    // player can back out even though the tutorial has not been shown.
    if (!(m_isPreLevelExtraBirdTutorialActive && m_isUnlocked)) ClosePopup();
}

void PreLevelPopup::OnClickPlay() {
    // A second tap during the closing must not run Callback again.
    if (IsClosing()) return;
    // HandlePurchase runs in here, before the tutorial is noted as shown below. In the other order
    // the purchase would be handled with that mark already set.
    ClosePopup();
    // With no tutorial to note it, the free bird that is taken along is the introduction. It would stay free otherwise.
    if (m_preLevelExtraBirdManager->IsFree() && !m_tutorialManager->HasPendingTutorial(ExtraBirdTutorial)) {
        m_preLevelExtraBirdManager->SetHasTutorialBeenShown(true);
    }
    Callback();
}

void PreLevelPopup::ClosePopup() {
    if (IsClosing()) return;
    m_preLevelExtraBirdManager->HandlePurchase();
    Close();
}

void PreLevelPopup::ShowExtraBird(bool visible) {
    m_extraBirdPanel->GetSceneObject()->SetActive(visible);
    // The width is fixed; by default the height is 920 with the offer and 800 without it.
    m_container->SetSize({ContainerWidth, visible ? m_containerLargeHeight : m_containerSmallHeight});
}

void PreLevelPopup::CreateLevelGoals(int levelIndex) {
    const std::string levelName = m_levelContentManager->GetNameByIndex(levelIndex);
    // Each picture once: hatchlings that share the pigs' goal show as themselves beside the pigs, and a goal of
    // hatchlings alone as hatchlings, as the level's goal counter shows them.
    std::vector<Ref<Sprite>> shown;
    const auto show = [&](const Ref<Sprite>& sprite) {
        // A goal type without an icon is skipped, and so is a picture that an earlier checkpoint
        // has already put up.
        if (!sprite || std::ranges::count(shown, sprite) > 0) return;
        shown.push_back(sprite);
        const auto icon = m_sceneObjectFactory->Create(m_levelGoalIconTemplate, m_levelContentGoals->Position(), 0,
                                                       m_levelContentGoals);
        icon->GetComponent<UIGoalIcon>()->Setup(sprite, 0, false);
    };
    for (const CheckpointData::GoalData& goal :
         CountedGoals(m_levelContentManager->LoadLevelJsonSyncByName(levelName))) {
        // A goal with neither flag set shows its plain icon, and one with both flags shows two.
        if (goal.others || !goal.hatchlings) show(m_iconConfig->GetIcon(goal.type));
        if (goal.hatchlings) show(m_iconConfig->GetIcon(goal.type, true));
    }
}
