// Shows, with made-up content, what only opens for a feature or an event that a script cannot bring about.
#include "backend/signin/SignInDisconnectPopup.h"
#include "config/items/InventoryItems.h"
#include "economy/gifts/FacebookPagePopup.h"
#include "economy/gifts/GenericGiftPopup.h"
#include "economy/gifts/RewardPreviewPopup.h"
#include "economy/gifts/UnlockPopup.h"
#include "economy/rewards/IChestPopup.h"
#include "economy/rewards/RewardManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneObject.h"
#include "level/session/ICloudTransitionPopup.h"
#include "programs/slingcart-drive/Command.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/HeaderlessConfirmationPopup.h"
#include "ui/popups/generic/InputValuePopup.h"
#include "ui/tooltips/ButtonToolTip.h"
#include "ui/tooltips/TextInfoToolTip.h"

namespace {

// The coins have to stay first: Fill titles the InputValuePopup with the coin's name and hands it
// the front entry's count, 250.
std::vector<InventoryItemStacked> SampleItems() {
    return {{"Currency", "HardCoin", 250}, {"PowerUp", "ChillingWind", 2}, {"PowerUp", "DucklingRain", 1}};
}

// Takes a popup that is already open and sets it up by its type. The casts are tried from top to
// bottom and the first that fits ends the function, so a popup that is of two of these types gets
// the setup of the earlier one. A new popup type goes above the ShowPopupPreview line.
void Fill(const Ref<UI::Popup>& popup) {
    constexpr int SampleAvatar = 4;
    const PaddockMeta::Reward reward{"", RewardManager::CreateRewardItemList(SampleItems()), ""};
    // The size becomes a Vector2 before it is halved, so an odd size keeps its half: 1081 pixels
    // give 540.5.
    const Vector2 middle = Vector2(Screen::Size()) / 2.f;

    // The braces passed here and below stand for empty arguments: a sample gives the popup its
    // content and nothing more.
    if (const auto gift = popup.As<GenericGiftPopup>()) return gift->Setup(reward, {});
    if (const auto rewards = popup.As<IChestPopup>()) return rewards->Setup(reward, {}, {});
    if (const auto page = popup.As<FacebookPagePopup>()) return page->Setup(SampleItems(), {}, {});
    if (const auto preview = popup.As<RewardPreviewPopup>()) return preview->Setup(SampleItems(), middle);
    if (const auto unlock = popup.As<UnlockPopup>()) return unlock->Setup(SampleAvatar);
    if (const auto signOut = popup.As<SignInDisconnectPopup>()) return signOut->SetData("SIGNIN/networkGoogle");
    if (const auto clouds = popup.As<ICloudTransitionPopup>()) return clouds->Open();
    if (const auto question = popup.As<HeaderlessConfirmationPopup>()) {
        return question->Setup("EXIT/message", "EXIT/quit", "EXIT/stay", /*switchButtonColors=*/true);
    }
    if (const auto input = popup.As<InputValuePopup>()) {
        input->SetTitle(Kestrom::Localizer::Localize("RESOURCES/HardCoin"));
        return input->Setup(SampleItems().front().count);
    }
    // Reached only when no cast fits. The popup may then bring a preview of its own, and false
    // from it makes the command fail, with the popup already opened by ShowSample.
    if (!popup->ShowPopupPreview(0)) throw DriveFailure("There is no sample for it");
}

void ShowSample(Driver& driver, const Words& words) {
    const Ref<SceneObject> original = AssetLibrary::Load<SceneObject>(words[0]);
    // The components are looked up on the loaded template, but Fill gets what PopupHost::Show
    // returns, since it is the opened popup that has to be set up.
    if (const Ref<UI::Popup> popup = original->GetComponent<UI::Popup>()) {
        Fill(PopupHost::Show(popup));
    } else if (original->GetComponent<ButtonToolTip>()) {
        const Ref<ButtonToolTip> menu = PopupHost::ShowToolTip<ButtonToolTip>("sample");
        menu->AddGreenButton("GIFT/visit", {});
        menu->AddRedButton("GENERIC/cancel", {});
    } else if (original->GetComponent<TextInfoToolTip>()) {
        PopupHost::ShowToolTip<TextInfoToolTip>("sample")->SetText("CHAPTER/info");
    } else {
        throw DriveFailure("There is no sample for it");
    }
    // Gives what was opened a second of running before the next command of the script looks at it.
    driver.RunSeconds(1);
}

const Command s_sample("sample TEMPLATE", "Opens a popup or tooltip that needs setting up, with made-up content",
                       ShowSample);

} // namespace
