/*
 * Announces the tier and, when the inventory holds a start bundle with unlimited lives, offers
 * them to be claimed. Setup chooses between two layouts: one with a claim button, the other closed
 * by a tap anywhere. Claiming applies the bundle first and then sends a flier to the lives
 * counter, and the popup closes when the flight ends or cannot begin.
 */
#include "meta/events/race/RaceEventTierStartPopup.h"

#include <algorithm>

#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/floaters/RewardObjectFloaterTargeting.h"
#include "economy/inventory/Inventory.h"
#include "economy/rewards/Reward.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "meta/events/race/RaceEventInfoPopup.h"
#include "ui/localization/MetaUtils.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/FloatingRewardManager.h"
#include "ui/popups/PopupHost.h"

namespace {

// The pointer leads into the bundle passed in, so it holds only while that bundle lives and its
// items stay unchanged. Null means that no item has the id.
const InventoryItemStacked* UnlimitedLivesOf(const InventoryItemBundle& bundle) {
    const auto item =
        std::ranges::find(bundle.Items, std::string(Inventory::TimedUnlimitedLives), &InventoryItemStacked::itemID);
    return item == bundle.Items.end() ? nullptr : &*item;
}

} // namespace

DESCRIBE(RaceEventTierStartPopup) {
    FIELDS(m_startUnlimitedLives, m_unlimitedLivesText, m_startRegular, m_tierText, m_claimUnlimitedLives,
           m_tapAnywhereToContinue, m_claimButton, m_tapAnywhereButton, m_floaterPrefab);
    INJECTS(m_gameObjectFactory, m_inventory);
}

std::optional<InventoryItemBundle> RaceEventTierStartPopup::HasUnlimitedLivesBundle() const {
    std::optional<InventoryItemBundle> bundle = m_inventory->GetBundle(BundleSourceType::RaceEventStart);
    // A bundle without unlimited lives counts as none, so callers may dereference UnlimitedLivesOf
    // for the bundle returned.
    if (!bundle || !UnlimitedLivesOf(*bundle)) return std::nullopt;
    return bundle;
}

void RaceEventTierStartPopup::Setup(const std::shared_ptr<RaceEventResponse>& evt) {
    const std::optional<InventoryItemBundle> bundle = HasUnlimitedLivesBundle();
    m_startUnlimitedLives->SetActive(bundle.has_value());
    m_claimUnlimitedLives->SetActive(bundle.has_value());
    m_startRegular->SetActive(!bundle);
    m_tapAnywhereToContinue->SetActive(!bundle);
    // It lies over the claim button.
    m_tapAnywhereButton->GetSceneObject()->SetActive(!bundle);
    if (evt) m_tierText->SetArgument("TierNumber", RaceEventInfoPopup::TierText(*evt));
    if (bundle) {
        // The item's count is a number of minutes: 90 shows as an hour and a half.
        m_unlimitedLivesText->SetText(MetaUtils::ParseTime(TimeSpan::FromMinutes(UnlimitedLivesOf(*bundle)->count)));
        // The callback keeps its own copy, since the local bundle is gone by the time of the
        // click.
        m_claimButton->Clicks().First().Subscribe(m_disposables,
                                                  [this, claimed = *bundle] { ClaimUnlimitedLives(claimed); });
    }
    m_tapAnywhereButton->Clicks().First().Subscribe(m_disposables, [this] { Close(); });
}

void RaceEventTierStartPopup::ClaimUnlimitedLives(const InventoryItemBundle& bundle) {
    m_inventory->ApplyClaimBundleOperation(bundle.Id);
    // Not checked for null, because Setup wires this method only for a bundle in which the lives
    // were found.
    const InventoryItemStacked& lives = *UnlimitedLivesOf(bundle);
    const Ref<SceneObject> flier =
        m_gameObjectFactory->Create(m_floaterPrefab.Get(), m_startUnlimitedLives->GetTransform()->Position(), 0,
                                    PopupHost::FloatingRewardContainer()->GetTransform());
    flier->GetTransform()->SetLocalScale(Vector3(1));
    flier->GetComponent<RewardObjectFloater>()->Setup(RewardItem(ItemType::Timed, lives.count, lives.itemID));
    // With no counter of lives on screen the lives are the player's all the same, and the popup just closes.
    const Ref<RewardObjectFloaterTargeting> targeting = flier->GetComponent<RewardObjectFloaterTargeting>();
    if (!targeting || !targeting->Init(ItemType::Timed, lives.itemID, lives.count)) {
        Destroy(flier);
        return Close();
    }
    // The popup stays open during the flight and closes from this callback.
    targeting->Run({this, [this] { Close(); }});
}

Routine RaceEventTierStartPopup::TakeScreenshots(Ref<ILocalizationScreenshots> /*tool*/) {
    // Waits one frame and ends, leaving the popup as it is.
    co_await NextFrame();
}

void RaceEventTierStartPopup::OnDestroy() {
    m_disposables.Dispose();
    Super::OnDestroy();
}
