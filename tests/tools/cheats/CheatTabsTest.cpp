/*
 * Checks the cheat menu's tabs through the menu itself. One test loads a menu made for it, with a
 * page for each tab that should stay empty, and asks those tabs directly for what they tell and
 * for moving the popup between sorting layers. The other opens the game's own menu, adds
 * preference buttons to a tab and follows a value from the input popup to the stored preference
 * and back to the button's label.
 */
#include <gtest/gtest.h>

#include "config/build/BuildConfig.h"
#include "core/services/IUserPrefs.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/text/Label.h"
#include "support/GameTest.h"
#include "tools/cheats/CheatTabs.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/InputValuePopup.h"

namespace {

// The menu with a page for each of the tabs that make no controls.
constexpr const char* IdleTabsMenu = R"({
    "template": "CheatPopup",
    "/Panel/Idle": {
        "rect": [780, 400], "LayoutItem": {"ignore": true},
        "/Core": {"rect": [780, 100], "CoreCheatTab": {"WidgetTemplates": "../../Widgets", "ContentRoot": ".", "parentPopup": "../../.."}},
        "/Generic": {"rect": [780, 100], "GenericCheatTab": {"WidgetTemplates": "../../Widgets", "ContentRoot": ".", "parentPopup": "../../.."}},
        "/Inventory": {
            "rect": [780, 100], "InventoryCheatTab": {"WidgetTemplates": "../../Widgets", "ContentRoot": ".", "parentPopup": "../../..", "inventoryInfoLabel": "Text"},
            "/Text": {"rect": [700, 80], "Label": {"style": "body"}}
        },
        "/Popups": {"rect": [780, 100], "PopupCheatTab": {"WidgetTemplates": "../../Widgets", "ContentRoot": ".", "parentPopup": "../../.."}},
        "/Offers": {"rect": [780, 100], "OffersCheatTab": {"WidgetTemplates": "../../Widgets", "ContentRoot": ".", "parentPopup": "../../.."}}
    }
})";

class CheatTabsTest : public GameTest {
protected:
    template <class Tab>
    static Ref<Tab> Find() {
        // Inactive objects are searched too, so a tab is found whether or not its page is showing.
        return Scenes::FindComponent<Tab>(Inactive::Include);
    }
};

TEST_F(CheatTabsTest, TheTabsWithoutControlsMakeNoneAndTellTheClientTheInventoryAndTheLayer) {
    Run("to-map");
    // Must come before the load below, which asks for the template by this name without its
    // ending.
    AssetLibrary::AddFile("IdleTabsMenu.template.json", IdleTabsMenu);
    const Ref<CheatPopup> menu =
        PopupHost::Show(AssetLibrary::Load<SceneObject>("IdleTabsMenu")->GetComponent<CheatPopup>());
    Run("frames 30");
    ASSERT_TRUE(menu);

    // Each page is its tab's own ContentRoot, so any control that the tab made would be a child of
    // it. Inventory is left out because its page has a Text child from the template.
    for (const char* page : {"Core", "Generic", "Popups", "Offers"}) {
        EXPECT_EQ(menu->GetTransform()->Find(std::string("Panel/Idle/") + page)->Children().size(), 0u) << page;
    }

    const std::string client = Find<GenericCheatTab>()->GetClientInfoLabelContent();
    EXPECT_NE(client.find("Skerry.AccountID: "), std::string::npos) << client;
    EXPECT_NE(client.find("Has consent: "), std::string::npos);
    // The line break is part of the match, so a longer version that only begins the same does not
    // pass.
    EXPECT_NE(client.find("Build.Version: " + BuildConfig::BuildVersion() + "\n"), std::string::npos);
    EXPECT_NE(client.find("Build.Environment: " + BuildConfig::Environment() + "\n"), std::string::npos);

    const Ref<InventoryCheatTab> inventory = Find<InventoryCheatTab>();
    inventory->UpdateInventoryInfoLabel();
    EXPECT_EQ(menu->GetTransform()->Find("Panel/Idle/Inventory/Text")->GetComponent<Label>()->Text(),
              "Can't show inventory");

    // On the map there is no level to cheat in.
    const Ref<CoreCheatTab> core = Find<CoreCheatTab>();
    EXPECT_FALSE(core->CoreLevel());
    EXPECT_FALSE(core->CoreCheatManager());
    EXPECT_FALSE(core->BiomeManager());
    EXPECT_TRUE(Find<PopupCheatTab>()->PopupStack().empty());

    const Ref<Canvas> canvas = menu->GetComponent<Canvas>();
    const std::string layer = canvas->SortingLayerName();
    // If the menu stood on the default layer already, the move below would change nothing and
    // prove nothing.
    ASSERT_NE(layer, SortingLayers::Default);
    // The answer is the layer that the popup left, which a caller needs to put it back.
    EXPECT_EQ(core->MovePopupToDefaultSortingLayer(), layer);
    EXPECT_EQ(canvas->SortingLayerName(), SortingLayers::Default);
    core->MovePopupToCustomSortingLayer(layer);
    EXPECT_EQ(canvas->SortingLayerName(), layer);
}

TEST_F(CheatTabsTest, APreferenceButtonShowsItsValueAndKeepsOnlyANumber) {
    Run("to-map\ntap Cheats\nwait CheatPopup");
    const Ref<MetaCheatTab> meta = Scenes::FindComponent<MetaCheatTab>(Inactive::Include);
    const Ref<IUserPrefs> prefs = Service<IUserPrefs>();
    const Ref<Button> button = meta->AddFloatValueButton("Shot speed", "cheat_shot_speed", 1.5f);
    const Ref<Label> label = button->GetSceneObject()->GetComponentInChildren<Label>();
    EXPECT_EQ(label->Text(), "Shot speed 1.50");

    // Enters a text the way a tester would: press the button, fill in the field and close the
    // popup, which hands the text over. Waiting until the popup is gone keeps the next call from
    // finding the old one.
    const auto enter = [&](const std::string& text) {
        button->OnClick().Invoke();
        Run("wait InputValuePopup");
        const Ref<InputValuePopup> popup = Scenes::FindComponent<InputValuePopup>();
        EXPECT_EQ(popup->GetValue(), "1.50");
        popup->InputField->SetText(text);
        popup->Close();
        Run("wait-gone InputValuePopup");
    };
    enter("fast");
    // The fallback of -1 comes back, so the text that is no number was not stored at all, not even
    // as 0.
    EXPECT_EQ(prefs->GetFloat("cheat_shot_speed", -1), -1);
    EXPECT_EQ(label->Text(), "Shot speed 1.50");
    enter("2.25");
    EXPECT_EQ(prefs->GetFloat("cheat_shot_speed", -1), 2.25f);
    EXPECT_EQ(label->Text(), "Shot speed 2.25");
    // It still opens on the value that it was made with.
    enter("3");
    EXPECT_EQ(label->Text(), "Shot speed 3.00");

    const Ref<Button> name = meta->AddStringValueButton("Name", "cheat_name", "Cobb");
    EXPECT_EQ(name->GetSceneObject()->GetComponentInChildren<Label>()->Text(), "Name Cobb");
    // Changes the preference without the button knowing. If cancelling wrote anything back, such
    // as the Cobb that the button was made with, Quist would be lost.
    prefs->SetString("cheat_name", "Quist");
    name->OnClick().Invoke();
    Run("wait InputValuePopup");
    Scenes::FindComponent<InputValuePopup>()->OnCancelClick();
    Run("wait-gone InputValuePopup");
    EXPECT_EQ(prefs->GetString("cheat_name"), "Quist");
}

} // namespace
