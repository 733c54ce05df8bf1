#pragma once

#include "engine/async/Task.h"
#include "engine/base/Curve.h"
#include "engine/base/OrderedMap.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Behaviour.h"
#include "level/results/continues/IOutOfMoves.h"

#include <optional>

class IWinStreakManager;
class LocalizedRichText;
class SceneObjectFactory;
class UIGoalIcon;
class WinStreakStage;
enum class GoalType;

// The body of the out-of-moves popup. It first shows the missing goals, or what a win would bring; when the player
// wants to give up, it shows what that would lose.
class OutOfMovesLayout : public Behaviour, public IOutOfMovesLayout {
    DESCRIBED(OutOfMovesLayout, Behaviour)

public:
    enum class Layout { Loss, Confirmation };
    friend ENUM_NAMES(Layout, Loss, Confirmation);

    // Returns at once. The confirmation first shows the streak's stages go out when a streak of stages is at stake:
    // `isNewWinStreak` and `winStreakVisible`, outside SLT and tutorial levels.
    void SetLayout(Layout layout, bool showPositive, bool isTutorial, bool winStreakVisible, bool isNewWinStreak,
                   bool isSLTLevel);
    bool IsConfirmationState() const { return m_currentLayout == Layout::Confirmation; }
    bool HasConfirmationItems() const;

    void SetAds(bool offered, int amount);
    // With `skipOutOfCoinsPopup`, a player who cannot pay gets a button to the shop instead.
    void SetPurchaseButton(int cost, int amount, bool skipOutOfCoinsPopup, bool canBuy);
    // The goals of `hatchlingsAlone` show as hatchlings. The words above them call it close only when the goals that
    // the checkpoint began with, `starting`, are at least half done.
    void SetGoals(const OrderedMap<GoalType, int>& remaining, const std::vector<GoalType>& hatchlingsAlone = {},
                  const std::optional<OrderedMap<GoalType, int>>& starting = std::nullopt);

    void SetContainer(bool showsLoss, bool isTutorial, bool winStreakVisible) override;
    void ClearContainer() override;
    void AddPositiveItem(SpriteType type) override;
    void AddPositiveOrb(SpriteType type, Vector2 offset) override;
    void SetPositiveText(const std::string& textId, const std::string& tokenTextId) override;
    void AddLossAversionItems(const Ref<Sprite>& sprite, int score, bool isNewWinStreak) override;
    void AddLossAversionItems(SpriteType type, int score, bool isWinStreakBrisa) override;
    SpriteType SpriteTypeOf(const std::string& itemId) const override;

private:
    Ref<UIGoalIcon> AddIcon(Transform* parent) const;
    Routine ShowLostStages();
    Routine AnimateHolder(Curve curve);

    Ref<LocalizedRichText> m_title;
    Ref<SceneObject> m_lossContent;
    Ref<LocalizedRichText> m_missingGoalsText;
    Ref<Transform> m_goalsRoot;
    bool m_showCompleteGoals = false;
    Ref<SceneObject> m_goalTemplate;
    Ref<SceneObject> m_positiveEnforcementContainer;
    Ref<LocalizedRichText> m_positiveText;
    Ref<Transform> m_positiveItemContainer;
    Ref<SceneObject> m_confirmationContent;
    Ref<Transform> m_lossAversionTarget;
    Ref<WinStreakStage> m_winStreakStage;
    // Holds the last two, and is scaled away and back to swap them.
    Ref<Transform> m_goalHolder;
    Curve m_hideCurve;
    Curve m_showCurve;
    Ref<SceneObject> m_adsBtn;
    Ref<LocalizedRichText> m_extraMovesAdText;
    Ref<SceneObject> m_plusMovesButton;
    Ref<LocalizedRichText> m_plusMovesCostText;
    Ref<LocalizedRichText> m_plusMovesAmountText;
    Ref<SceneObject> m_goToShopButton;
    // The win streak's icon among the stakes.
    Ref<Sprite> m_angeredBird;

    Inject<IGenericSpriteMapping> m_spriteMapping;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<IWinStreakManager> m_winStreakManager;
    Ref<Transform> m_orbCluster;
    Layout m_currentLayout = Layout::Loss;
};
