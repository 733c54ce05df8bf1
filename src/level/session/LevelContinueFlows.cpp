/*
 * Chains the popups that follow a lack of moves, lives or coins, and hands each outcome to the
 * session, which grants moves, fails, retries or exits. Every offer ends in a purchase, a rewarded
 * video or a refusal. A lack of coins leads through the shop and back to the offer it came from,
 * so the player can go round more than once. The out-of-moves popup and its level status are kept
 * as members for that return, while the other flows carry their state in the callbacks.
 */
#include "level/session/LevelContinueFlows.h"

#include "config/parameters/MetaGameParameters.h"
#include "core/util/logging/Debug.h"
#include "economy/intro/IntroManager.h"
#include "economy/inventory/Inventory.h"
#include "economy/lives/LifeManager.h"
#include "engine/reflect/Describe.h"
#include "level/flow/LevelStatus.h"
#include "level/results/complete/LevelCompletePopup.h"
#include "level/results/continues/OutOfLivesPopup.h"
#include "level/results/continues/OutOfMovesPopup.h"
#include "level/results/fail/LevelFailPopup.h"
#include "level/session/CoreManagerCasual.h"
#include "level/session/ILevelShop.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/TwoButtonCallbackPopup.h"

namespace {

constexpr const char* Coin = "HardCoin";
constexpr const char* PaidCoin = "HardCoinPaid";

// A button's action, which closes the popup and goes on once that is gone. Only the first choice counts.
Delegate<> CloseThen(const Ref<UI::Popup>& popup, const Delegate<>& next) {
    // The action is queued on onClose before Close is called, so it is in the list however soon
    // the popup goes. The closing check stops a second press from queueing another action.
    return {popup, [popup, next] {
                if (popup->IsClosing()) return;
                popup->onClose.push_back(next);
                popup->Close();
            }};
}

} // namespace

DESCRIBE(LevelContinueFlows) {
    INJECTS(m_introManager, m_inventory, m_lifeManager, m_metaGameParameters, m_shop);
}

void LevelContinueFlows::OutOfMoves(const std::shared_ptr<const LevelStatus>& levelStatus) {
    if (m_introManager->WelcomeStarChestActive()) return m_session->LevelFailed(true, CoreEnums::Screens::Failed);
    m_levelStatus = levelStatus;
    // An offer that is still up is reused and only has its callbacks set again, which is how
    // ReturnToOffer revives it. A popup that is already closing cannot be reused, so a new one is
    // shown.
    if (!m_outOfMovesPopup || m_outOfMovesPopup->IsClosing()) {
        m_outOfMovesPopup = PopupHost::Show<OutOfMovesPopup>();
        m_outOfMovesPopup->ShowLossAversion(*levelStatus);
    }
    m_outOfMovesPopup->callback1 = {this, &LevelContinueFlows::BuyMoves};
    m_outOfMovesPopup->callback2 = {this, &LevelContinueFlows::GiveUp};
    m_outOfMovesPopup->RaiseClosing = {this, &LevelContinueFlows::CloseToFail};
    m_outOfMovesPopup->callbackVideoReward = {this, &LevelContinueFlows::OnMovesVideo};
}

// What is left of a level that has been won, or left, is not offered again.
void LevelContinueFlows::ReturnToOffer() {
    if (m_outOfMovesPopup && !m_outOfMovesPopup->IsClosing()) OutOfMoves(m_levelStatus);
}

void LevelContinueFlows::BuyMoves() {
    const int price = m_metaGameParameters->ExtraMovesPurchasePrice();
    // Coins equal to the price are enough. With too few, nothing is charged and both routes end in
    // ReturnToOffer, so the offer stays up beneath the shop.
    if (m_inventory->GetCoins() < price) {
        const bool asksFirst = !m_metaGameParameters->Data().failScreenLayoutConfig.skipOpenShopPopup;
        const Delegate<> onClosed{this, &LevelContinueFlows::ReturnToOffer};
        return asksFirst ? OutOfCoins("out_of_moves", onClosed) : m_shop->VisitShop("out_of_moves", onClosed);
    }
    // Paid coins count as spent first, up to the price. At a price of 100 with 30 paid coins, the
    // balance drops by 100 and the paid count by 30; with 250 paid coins, both drop by 100.
    const int paid = std::min(m_inventory->GetPaidCoins(), price);
    m_inventory->ApplyInventoryOperation(ItemType::Currency, -price, Coin);
    m_inventory->ConsumeCount(ItemType::Currency, PaidCoin, paid);

    const int moves = m_metaGameParameters->ExtraMovesPurchaseAmount();
    const std::string action = "level_movesplus" + std::to_string(moves);
    Inventory::SendCurrencyUseAnalytics(price, paid, moves, Coin, action, action, action);
    m_session->GrantMoves(moves, "");
    m_outOfMovesPopup->CloseAfterPurchase("plus3_purchase");
}

void LevelContinueFlows::GiveUp() {
    m_session->LevelFailed(true, CoreEnums::Screens::Failed);
    m_outOfMovesPopup->Close();
}

void LevelContinueFlows::CloseToFail() {
    m_session->LevelFailed(true, CoreEnums::Screens::Failed);
    // The offer is held locally, so the callback closes this popup even if the member has been
    // given another by then.
    const Ref<OutOfMovesPopup> offer = m_outOfMovesPopup;
    // First, so that it is gone before whatever the player chose.
    std::vector<Delegate<>>& onClose = PopupHost::GetOpenedPopup<LevelFailPopup>()->onClose;
    onClose.insert(onClose.begin(), {offer, [offer] { offer->CloseImmediate(); }});
}

void LevelContinueFlows::OnMovesVideo(bool success) {
    // A video that fails costs the player nothing and brings the offer back.
    if (!success) return ReturnToOffer();
    m_session->GrantMoves(m_metaGameParameters->ExtraMovesAmountFromVideo(), "ads");
    m_outOfMovesPopup->CloseAfterPurchase("plus1_ads");
}

void LevelContinueFlows::OutOfLives(const Delegate<>& negative, const Delegate<>& positive) {
    const GameParameterDataBase::IngameProduct* refill = m_lifeManager->GetLifeRefillProduct();
    // Without a refill product there is no price to show, so this counts as a refusal and no popup
    // opens.
    if (!refill) {
        Debug::LogError("[OutOfLives] Error getting ingame product: life_refill");
        return negative();
    }
    const Ref<OutOfLivesPopup> popup = PopupHost::Show<OutOfLivesPopup>();
    popup->Setup(refill->costAmount, false);
    popup->callback1 = CloseThen(popup, {this, [=, this] { BuyLives(negative, positive); }});
    popup->callback2 = CloseThen(popup, negative);
    popup->callbackVideoReward = {this, [=, this](bool success) {
                                      // The failure path goes through CloseThen, so the refusal
                                      // runs once the popup has gone. On success the lives are
                                      // added before the positive action runs, and the popup
                                      // closes last.
                                      if (!success) return CloseThen(popup, negative)();
                                      m_lifeManager->AddLives(m_metaGameParameters->Data().extraLifeAmountFromVideo);
                                      positive();
                                      popup->Close();
                                  }};
}

void LevelContinueFlows::BuyLives(const Delegate<>& negative, const Delegate<>& positive) {
    if (m_lifeManager->PurchaseLifeRefill("map_lives")) return positive();
    // Both outcomes are passed on, so leaving the shop or declining it opens the lives offer again
    // with the same choices.
    OutOfCoins("out_of_lives", {this, [=, this] { OutOfLives(negative, positive); }});
}

void LevelContinueFlows::OutOfCoins(const std::string& landingScreen, const Delegate<>& callback) {
    const Ref<TwoButtonCallbackPopup> popup = m_shop->ShowOutOfCoins();
    popup->callback1 = CloseThen(
        popup, {Owner::Run(), [=, shop = Ref<ILevelShop>(m_shop)] { shop->VisitShop(landingScreen, callback); }});
    popup->callback2 = CloseThen(popup, callback);
}

void LevelContinueFlows::ShowLevelFail() {
    const Ref<LevelFailPopup> popup = PopupHost::Show<LevelFailPopup>();
    popup->callback1 = CloseThen(popup, {this, &LevelContinueFlows::DecideOnRetry});
    popup->callback2 = {this, [this, popup] {
                            // Guards against a second press, which would otherwise exit the level
                            // twice.
                            if (popup->IsClosing()) return;
                            popup->Close();
                            m_session->ExitLevel();
                        }};
}

void LevelContinueFlows::DecideOnRetry() {
    // Star-league levels skip the check of ordinary lives. For other levels the retry waits for
    // the lives offer, and refusing it exits the level.
    if (m_session->LevelType() == LevelType::SLT || m_lifeManager->HasAnyKindOfLives()) return Retry();
    OutOfLives({this, [this] { m_session->ExitLevel(); }}, {this, &LevelContinueFlows::Retry});
}

void LevelContinueFlows::Retry() {
    // The origin screen is set before the retry starts, so that it is in place when the level
    // loads.
    m_session->SetOriginScreen(CoreEnums::Screens::FailRetry);
    m_session->RetryLevelFromFailPopup();
}

void LevelContinueFlows::CloseResultPopups() const {
    PopupHost::CloseIfVisible<LevelCompletePopup>(true);
    PopupHost::CloseIfVisible<OutOfMovesPopup>(true);
    PopupHost::CloseIfVisible<LevelFailPopup>(true);
}
