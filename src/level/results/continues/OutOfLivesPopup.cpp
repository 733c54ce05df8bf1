/*
 * Fills in the refill popup's price, life amounts and coin count. Setup writes them all once and
 * lets InitAds decide whether the video button shows, while the coin listener runs only between
 * OnEnable and OnDisable.
 */
#include "level/results/continues/OutOfLivesPopup.h"

#include "config/parameters/MetaGameParameters.h"
#include "economy/inventory/Inventory.h"
#include "economy/lives/LifeManager.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "ui/localization/Localizer.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(OutOfLivesPopup) {
    FIELDS(m_priceLabels, m_coins, m_livesAmountText, m_adsButton, m_coinsChangedEventListener);
    INJECTS(m_inventory, m_lifeManager);
    METHODS(UpdateCoinValue);
}

void OutOfLivesPopup::OnEnable() {
    m_coinsChangedEventListener.StartListening(this);
    m_lifeManager->ScheduleNewLivesNotification();
}

void OutOfLivesPopup::Setup(int price, bool /*hideCoinCounter*/) {
    const GameParameterData& parameters = m_metaGameParameters->Data();
    m_adsButton->SetActive(
        InitAds(parameters.VideoRewardExtraLiveUnlockLevel, parameters.VideoRewardExtraLivePlacement));
    for (const Ref<LocalizedRichText>& label : m_priceLabels) {
        // A place in these lists may be empty, so each label is checked first.
        if (label) label->SetArgument("number", price);
    }
    for (const Ref<Label>& label : m_videoMovesAmountText) {
        if (label) label->SetText(Format("+{0}", parameters.extraLifeAmountFromVideo));
    }
    for (const Ref<Label>& label : m_livesAmountText) {
        // Shows the maximum, not the number of lives missing: with a maximum of 5 it reads +5.
        if (label) label->SetText(Format("+{0}", m_lifeManager->MaxLifeCount()));
    }
    UpdateCoinValue();
}

void OutOfLivesPopup::UpdateCoinValue() {
    m_coins->SetText(Kestrom::Localizer::Number(m_inventory->GetCoins()));
}

void OutOfLivesPopup::BackButtonPress() {
    // Back acts as button 2, and the check keeps a press during closing from declining a second
    // time.
    if (!IsClosing()) {
        Button2Clicked();
    }
}
