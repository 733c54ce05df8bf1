#include <gmock/gmock.h>
#include <algorithm>
#include <tuple>

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/events/records/MapEvents.h"
#include "core/events/records/ShopEvents.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/text/Markup.h"
#include "services/payments/PurchaseInfoData.h"
#include "support/GameTest.h"

namespace {

using Names = std::vector<std::string>;

class ShopTest : public GameTest {
protected:
    using GameTest::GameTest;

    static Names ChildrenOf(const std::string& path) {
        Names names;
        for (const Ref<Transform>& child : Scenes::Find(path)->GetTransform()->Children()) {
            names.push_back(child->GetSceneObject()->Name());
        }
        return names;
    }
    // From left to right on the screen.
    static Names ShownInOrder(const std::string& path) {
        std::vector<std::pair<float, std::string>> placed;
        for (const Ref<Transform>& child : Scenes::Find(path)->GetTransform()->Children()) {
            placed.emplace_back(child->Position().x, child->GetSceneObject()->Name());
        }
        std::ranges::sort(placed);
        Names names;
        for (const auto& [x, name] : placed) {
            names.push_back(name);
        }
        return names;
    }
    // Column by column, each from the top, and the columns from the side where lines start.
    static Names ReadInColumns(const std::string& path, bool fromRight) {
        std::vector<std::tuple<float, float, std::string>> placed;
        for (const Ref<Transform>& child : Scenes::Find(path)->GetTransform()->Children()) {
            const Vector3 at = child->Position();
            placed.emplace_back(fromRight ? -at.x : at.x, -at.y, child->GetSceneObject()->Name());
        }
        std::ranges::sort(placed);
        Names names;
        for (const auto& [x, y, name] : placed) {
            names.push_back(name);
        }
        return names;
    }
};

TEST_F(ShopTest, BundlesComeBeforePacksAndArabicMirrorsBoth) {
    Run("to-map\ntap CoinsArea\nwait More\nseconds 1");
    Picture("shop");
    EXPECT_EQ(ChildrenOf("CoinSection/Content"), (Names{"bundle_picnic", "bundle_harvest", "ShopPackGroup"}));
    const Names packs = {"coins_small", "coins_medium", "coins_large", "ShopMoreCard"};
    EXPECT_EQ(ChildrenOf("ShopPackGroup"), packs);
    EXPECT_EQ(ReadInColumns("ShopPackGroup", false), packs);

    Run("back\nwait-gone ShopPopup\ncall UI::Localizer.SetLocale ar-AE\nseconds 1\ntap CoinsArea\nwait More\nseconds "
        "1");
    Picture("shop-arabic");
    // The row of bundles and the columns of packs read from the right by themselves, in the order of the list.
    EXPECT_EQ(ShownInOrder("CoinSection/Content"), (Names{"ShopPackGroup", "bundle_harvest", "bundle_picnic"}));
    EXPECT_EQ(ReadInColumns("ShopPackGroup", true), packs);
    Run("tap More\nwait coins_giant\nseconds 1");
    Picture("shop-arabic-more");
    EXPECT_EQ(ReadInColumns("ShopPackGroup", true),
              (Names{"coins_small", "coins_medium", "coins_large", "coins_huge", "coins_giant"}));
}

// On a screen wider than the reference, the cards keep their place and the coin section's sides take up the rest. That
// is measured when the shop opens: "more" builds the list again with the same sides.
// The arrows that tell of more cards beyond an edge stand on the counter, clear of the cards and their buttons.
TEST_F(ShopTest, TheArrowsToMoreCardsLieClearOfTheCards) {
    Run("to-map\ntap CoinsArea\nwait More\nseconds 1\ntap More\nwait coins_giant\nseconds 1");
    for (const std::string locale : {"en-EN", "ar-AE"}) {
        Run("call UI::Localizer.SetLocale " + locale + "\nseconds 1");
        EXPECT_THAT(Run("expect-shown ScrollOn\nproofread"), testing::Not(testing::HasSubstr("lies over"))) << locale;
        Run("tap ScrollOn\nseconds 1");
        EXPECT_THAT(Run("expect-shown ScrollBack\nproofread"), testing::Not(testing::HasSubstr("lies over"))) << locale;
        Run("tap ScrollBack\nseconds 1");
    }
}

class WideShopTest : public ShopTest {
protected:
    WideShopTest() : ShopTest(1, {2560, 1080}) {}

    static std::pair<float, float> SidesOfTheCoinSection() {
        const Insets padding = Scenes::Find("CoinSection")->GetComponent<ColumnLayout>()->Padding();
        return {padding.left, padding.right};
    }
};

TEST_F(WideShopTest, TheCoinSectionsSidesAreMeasuredOncePerShop) {
    Run("to-map\ntap CoinsArea\nwait More\nseconds 1");
    // (2560 - 1920 + 32 + 32) / 2
    EXPECT_EQ(SidesOfTheCoinSection(), (std::pair{352.f, 352.f}));
    Run("tap More\nwait coins_giant\nseconds 1");
    EXPECT_EQ(SidesOfTheCoinSection(), (std::pair{352.f, 352.f}));
    Picture("shop-wide");
}

// A price is written as the player's language writes it, in the shop too.
TEST(Prices, AreWrittenAsTheLanguageWritesThem) {
    const Skerry::Billing::CatalogPrice dollars{{"USD", 2'990'000}, "US", "$2.99"};
    EXPECT_EQ(BillingProductExtensions::PriceIn(dollars, "en-US"), "$2.99");
    EXPECT_EQ(BillingProductExtensions::PriceIn(dollars, "de-DE"), "2,99 $");
    EXPECT_EQ(BillingProductExtensions::PriceIn(dollars, "ru-RU"), "2,99 $");
    // Arabic reads the sign first, at the right, and an Arabic sentence around the price leaves it so.
    EXPECT_EQ(BillingProductExtensions::PriceIn(dollars, "ar-AE"), Markup::Isolate("2.99 $"));
    EXPECT_EQ(BillingProductExtensions::PriceIn({{"EUR", 24'990'000}, "DE", "24,99 EUR"}, "de-DE"), "24,99 €");
    // A currency without a known sign keeps the store's text.
    EXPECT_EQ(BillingProductExtensions::PriceIn({{"JPY", 300'000'000}, "JP", "JP¥300"}, "de-DE"), "JP¥300");
}

TEST_F(ShopTest, APriceInGermanHasADecimalComma) {
    Run("language de\nto-map\ntap CoinsArea\nwait More\nseconds 1\nexpect-text bundle_picnic/Buy/Price \"2,99 $\"");
    // The store's own question writes it so too, and the shop's spinner keeps out from under it.
    Run("tap bundle_picnic/Buy\nseconds 1\nexpect-text DeviceDialogs/DeviceDialog/Panel/Message "
        "\"Für 2,99 $ Spielgeld kaufen? Echtes Geld wird nicht verlangt.\"\nexpect-gone SpinnerPopup/Plate");
}

TEST_F(ShopTest, TheMusicIsLowOnlyWhileTheShopIsOpen) {
    Run("to-map\ntap CoinsArea\nwait More\nseconds 1");
    EXPECT_EQ(Mixer::State("GameState"), "metaPopup");
    Run("back\nwait-gone ShopPopup");
    EXPECT_EQ(Mixer::State("GameState"), "None");
}

// Nothing was bought, so nothing may sound or be asked for as though it had been.
TEST_F(ShopTest, TheBackKeyOnAFailedPurchaseOnlyClosesIt) {
    Run("to-map\ntap CoinsArea\ntap coins_medium/Buy\ntap DeviceDialog/Panel/Buttons/Button1\nwait ShopIAPBoughtPopup");
    Lifetime listening;
    std::string trace;
    EventManager::AsObservable<Event_UIAudio_Custom>().Subscribe(listening,
                                                                 [&trace](const Event_UIAudio_Custom& sound) {
                                                                     if (sound.EventID == "ui_gen_reward_claim")
                                                                         trace += "claim ";
                                                                 });
    EventManager::AsObservable<Event_RequestSequenceRun>().Subscribe(listening, [&trace] { trace += "run "; });
    EventManager::AsObservable<Event_StorePurchaseCompleted>().Subscribe(listening, [&trace] { trace += "done "; });

    Run("back\nwait-gone ShopIAPBoughtPopup\nexpect-shown coins_medium/Buy");
    EXPECT_EQ(trace, "done ");
}

// An offer's failed purchase ends as the shop's does, and those who wait for the end of a purchase hear of it.
TEST_F(ShopTest, AFailedOfferPurchaseIsToldWhenItsPopupIsLeft) {
    Run("server config OfferConfigData.Offers.starter.minimumLevel 0\nto-map\nwait OfferButton\ntap OfferButton");
    Run("tap OfferPopup/Panel/Card/Buy\ntap DeviceDialog/Panel/Buttons/Button1\nwait ShopIAPBoughtPopup");
    Lifetime listening;
    int told = 0;
    EventManager::AsObservable<Event_StorePurchaseCompleted>().Subscribe(listening, [&told] { ++told; });
    Run("back\nwait-gone ShopIAPBoughtPopup");
    EXPECT_EQ(told, 1);
}

} // namespace
