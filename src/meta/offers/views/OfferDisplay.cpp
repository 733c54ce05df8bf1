/*
 * Sets up the level-fail offer's panel around a shared OfferCard. Setup fills the header,
 * background, frame and timer, then lets the card show and sell the goods. After that the panel
 * only reacts: a sold purchase or a change of game state closes it, and the countdown rewrites the
 * timer's text.
 */
#include "meta/offers/views/OfferDisplay.h"

#include "core/events/records/LevelEvents.h"
#include "core/util/scene/SceneObjectExtensions.h"
#include "economy/config/ShopManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/text/Label.h"
#include "level/model/CoreLevel.h"
#include "meta/offers/views/OfferCard.h"
#include "meta/offers/views/OfferTexts.h"

using SceneObjectExtensions::Activate;

DESCRIBE(OfferDisplay) {
    FIELDS(m_timerRoot, m_timerText, m_header, m_card, m_container);
    OPTIONAL_FIELDS(m_normalBackgrond, m_hardBackgrond, m_extremeBackgrond, m_freeBackground, m_highlightFrame);
    INJECTS(m_offerManager, m_shopManager);
}

void OfferDisplay::Setup(const OfferPtr& offer, const OfferGoods& goods, LevelDifficultyTag difficulty,
                         PurchaseContext context) {
    m_header->SetText(OfferTexts::Title(*offer));
    SetupBackground(difficulty, goods.isFree);
    Activate(m_highlightFrame, m_shopManager->IsExtraHighlightProduct(goods.iapId));
    SetupTimer(offer);

    // Replaces whatever origin the caller gave, and must do so before the context is moved into
    // the card.
    context.originScreen = "level_fail";
    m_card->Show(goods, offer->highlightedItem, offer->discountPercentage);
    m_card->Sell(offer, goods, std::move(context));
    m_card->PurchaseObservable().Subscribe(this, [this] { Close(); });
    EventManager::AsObservable<Event_GameStateChanged>().Subscribe(this, [this] { CloseImmediate(); });
}

void OfferDisplay::SetupBackground(LevelDifficultyTag difficulty, bool isFree) {
    const bool hard = Activate(m_hardBackgrond, !isFree && difficulty == LevelDifficultyTag::Hard);
    const bool extreme = Activate(m_extremeBackgrond, !isFree && difficulty == LevelDifficultyTag::Extreme);
    // Being free outranks the difficulty: a free offer on a Hard level passes false for the hard
    // background and true for this one. The normal background is asked for only if none of the
    // three calls returned true.
    const bool free = Activate(m_freeBackground, isFree);
    Activate(m_normalBackgrond, !hard && !extreme && !free);
}

void OfferDisplay::SetupTimer(const OfferPtr& offer) {
    if (!Activate(m_timerRoot, offer->showDuration)) return;
    // The countdown completes when the time is up, and the dash then takes its place. Running out
    // does not close the panel.
    OfferTexts::Countdown(m_offerManager, offer)
        .Concat(Streams::Just<std::string>("-"))
        .Subscribe(this, [this](const std::string& left) { m_timerText->SetText(left); });
}
