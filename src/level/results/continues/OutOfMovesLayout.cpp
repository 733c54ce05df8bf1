/*
 * Draws the out-of-moves popup in its two states, the loss itself and the confirmation. SetLayout
 * switches between them and may start a short animation of the lost streak's stages. Within the
 * loss, SetContainer chooses between the missing goals and what a win would bring. Icons and items
 * pile up with each call that adds them, so a caller that refills the positive side has to call
 * ClearContainer first.
 */
#include "level/results/continues/OutOfMovesLayout.h"

#include <algorithm>

#include "core/util/scene/LevelFactories.h"
#include "core/util/scene/TransformExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "level/results/UIGoalIcon.h"
#include "level/results/winstreak/IWinStreakManager.h"
#include "level/results/winstreak/WinStreakStage.h"
#include "ui/animation/SimpleTween.h"
#include "ui/localization/labels/LocalizedRichText.h"

namespace {

constexpr Vector2 ItemSize{150, 150};
constexpr float LostStagesSeconds = 1.5f;
constexpr float HolderSeconds = 0.2f;

// The slot is empty: AddPositiveItem puts an image on it, while AddPositiveOrb uses it as the
// parent of its orbs.
Ref<SceneObject> AddItemSlot(Transform* row) {
    const Ref<SceneObject> slot = SceneObject::Create<RectTransform>("Item", row);
    RectTransform::Of(slot)->SetSize(ItemSize);
    return slot;
}

} // namespace

DESCRIBE(OutOfMovesLayout) {
    FIELDS(m_title, m_lossContent, m_missingGoalsText, m_goalsRoot, m_showCompleteGoals, m_goalTemplate,
           m_positiveEnforcementContainer, m_positiveText, m_positiveItemContainer, m_confirmationContent,
           m_lossAversionTarget, m_winStreakStage, m_goalHolder, m_hideCurve, m_showCurve, m_adsBtn, m_extraMovesAdText,
           m_plusMovesButton, m_plusMovesCostText, m_plusMovesAmountText, m_goToShopButton, m_angeredBird);
    STATE(m_currentLayout);
    INJECTS(m_spriteMapping, m_sceneObjectFactory, m_winStreakManager);
}

void OutOfMovesLayout::SetLayout(Layout layout, bool showPositive, bool isTutorial, bool winStreakVisible,
                                 bool isNewWinStreak, bool isSLTLevel) {
    m_currentLayout = layout;
    const bool isLoss = layout == Layout::Loss;
    // A tutorial level with a visible streak shows the missing goals even when the positive side
    // is asked for. SetContainer keeps the same rule, so the two must change together.
    const bool lossOverTutorialStreak = isTutorial && winStreakVisible;
    m_lossContent->SetActive(isLoss && (!showPositive || lossOverTutorialStreak));
    m_winStreakStage->SetActive(false);
    if (m_positiveEnforcementContainer)
        m_positiveEnforcementContainer->SetActive(isLoss && showPositive && !lossOverTutorialStreak);
    m_confirmationContent->SetActive(!isLoss);
    if (isLoss) {
        m_title->SetText("OUTOFMOVES/title");
        return;
    }
    m_title->SetText("DUVO_POPUPS/genericConfirmationMessage");
    // Reached only for the confirmation, as the loss has returned above.
    if (isNewWinStreak && winStreakVisible && !isSLTLevel && !isTutorial) {
        ShowLostStages().Start(this);
    }
}

Routine OutOfMovesLayout::ShowLostStages() {
    m_lossAversionTarget->GetSceneObject()->SetActive(false);
    m_winStreakStage->Init(0, m_winStreakManager->Level());
    m_winStreakStage->SetLoss();
    co_await Seconds(LostStagesSeconds);
    co_await AnimateHolder(m_hideCurve);
    m_winStreakStage->SetActive(false);
    m_lossAversionTarget->GetSceneObject()->SetActive(true);
    co_await AnimateHolder(m_showCurve);
}

// The curve is taken and captured by value, because the tween goes on reading it after this call
// has returned.
Routine OutOfMovesLayout::AnimateHolder(Curve curve) {
    return SimpleTween::Tween(HolderSeconds, [this, curve](float time) {
        m_goalHolder->SetLocalScale({Vector2(curve.Evaluate(time)), 1});
    });
}

bool OutOfMovesLayout::HasConfirmationItems() const {
    // Counts the icons that AddLossAversionItems has put under the target, so it tells something
    // only after those calls.
    return m_lossAversionTarget->ChildCount() > 0;
}

void OutOfMovesLayout::SetAds(bool offered, int amount) {
    m_adsBtn->SetActive(offered);
    m_extraMovesAdText->SetArgument("amount", amount);
}

void OutOfMovesLayout::SetPurchaseButton(int cost, int amount, bool skipOutOfCoinsPopup, bool canBuy) {
    m_plusMovesCostText->SetArgument("cost", cost);
    m_plusMovesAmountText->SetArgument("amount", amount);
    // With the flag set, exactly one of the two buttons shows; without it, both keep the state
    // they had.
    if (skipOutOfCoinsPopup) {
        m_plusMovesButton->SetActive(canBuy);
        m_goToShopButton->SetActive(!canBuy);
    }
}

Ref<UIGoalIcon> OutOfMovesLayout::AddIcon(Transform* parent) const {
    return m_sceneObjectFactory->Create(m_goalTemplate, Vector3(0), 0, parent)->GetComponent<UIGoalIcon>();
}

void OutOfMovesLayout::SetGoals(const OrderedMap<GoalType, int>& remaining,
                                const std::vector<GoalType>& hatchlingsAlone,
                                const std::optional<OrderedMap<GoalType, int>>& starting) {
    const auto sum = [](const OrderedMap<GoalType, int>& goals) {
        int total = 0;
        // A goal overshot to a negative count adds 0, so it can't hide what is left of another.
        for (const auto& [goal, count] : goals)
            total += std::max(0, count);
        return total;
    };
    const int left = sum(remaining);
    // Close means some progress and at most half left: out of 20, 10 left is close and 11 is not.
    // The first comparison also rules out a start of 0, where 0 against 0 would pass the second.
    // Without starting goals it is never close.
    const bool close = starting && left < sum(*starting) && left * 2 <= sum(*starting);
    m_missingGoalsText->SetText(close ? "OUTOFMOVES/missingGoals" : "OUTOFMOVES/stillToGo");
    for (const auto& [goal, count] : remaining) {
        if (count != 0 || m_showCompleteGoals) {
            AddIcon(m_goalsRoot)
                ->Setup(goal, count, m_showCompleteGoals, std::ranges::count(hatchlingsAlone, goal) > 0);
        }
    }
}

void OutOfMovesLayout::AddLossAversionItems(const Ref<Sprite>& sprite, int score, bool isNewWinStreak) {
    AddIcon(m_lossAversionTarget)->Setup(sprite, score, isNewWinStreak);
}

void OutOfMovesLayout::AddLossAversionItems(SpriteType type, int score, bool isWinStreakBrisa) {
    // The flag passed on is narrower than the one received: in that test, other sprite types still
    // get their mapped sprite and an ordinary icon.
    const bool isStreak = isWinStreakBrisa && type == SpriteType::WinStreakToken;
    AddLossAversionItems(isStreak ? m_angeredBird : m_spriteMapping->GetSprite(type), score, isStreak);
}

SpriteType OutOfMovesLayout::SpriteTypeOf(const std::string& itemId) const {
    return m_spriteMapping->GetSpriteTypeFromItemType(itemId);
}

void OutOfMovesLayout::SetContainer(bool showsLoss, bool isTutorial, bool winStreakVisible) {
    const bool showsGoals = showsLoss || (isTutorial && winStreakVisible);
    m_lossContent->SetActive(showsGoals);
    m_positiveEnforcementContainer->SetActive(!showsGoals);
}

void OutOfMovesLayout::ClearContainer() {
    TransformExtensions::DestroyChildren(m_positiveItemContainer);
    // The cluster was among the children just destroyed. If the reference stayed, AddPositiveOrb
    // would hang the next orb on it instead of making a new slot.
    m_orbCluster = nullptr;
}

void OutOfMovesLayout::AddPositiveItem(SpriteType type) {
    AddItemSlot(m_positiveItemContainer)->AddComponent<Image>()->SetSprite(m_spriteMapping->GetSprite(type));
}

void OutOfMovesLayout::AddPositiveOrb(SpriteType type, Vector2 offset) {
    // The first orb makes the slot and later ones share it, so three orbs take up one place in the
    // row and only their offsets set them apart.
    if (!m_orbCluster) {
        m_orbCluster = AddItemSlot(m_positiveItemContainer)->GetTransform();
    }
    RectTransform::Of(Instantiate(m_spriteMapping->GetAnimatedSprite(type).Get(), m_orbCluster.Get()))
        ->SetAnchoredPosition(offset);
}

void OutOfMovesLayout::SetPositiveText(const std::string& textId, const std::string& tokenTextId) {
    m_positiveText->SetText(textId);
    // An empty token id leaves the argument alone, for texts that name no token.
    if (!tokenTextId.empty()) m_positiveText->SetLocalizableArgument("token", tokenTextId);
}
