/*
 * Merges a reward into one form per item id, shows an icon for each, and on claiming sends the
 * icons off before the popup closes. Setup fills m_items, OnAppeared starts ShowItems, and Close
 * stops that routine, launches the flights and leaves the real closing to CloseAfterClaimSequence.
 * The claimed flag ties these together: it blocks a second claim and keeps the items from being
 * shown after one.
 */
#include "economy/popups/SimpleRewardPopup.h"

#include "config/items/ItemType.h"
#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/util/logging/Debug.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/CoinRewardComponent.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/floaters/RewardObjectFloaterTargeting.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/async/Streams.h"
#include "engine/async/Subject.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/animation/UIAnimSequencePlayer.h"
#include "ui/localization/labels/LocalizedRichText.h"

#include <algorithm>

DESCRIBE(SimpleRewardPopup) {
    FIELDS(m_postOpen, m_extraText, m_extraTextField, m_itemsRoot, m_itemTemplate, m_coinRewardComponent);
    OPTIONAL_FIELDS(m_rewardObjectFloaterTemplate);
    INJECTS(m_spriteMapping, m_sceneObjectFactory);
}

void SimpleRewardPopup::Setup(const PaddockMeta::Reward& reward, Vector2 origin, const std::any& extraData) {
    // An empty reward is only logged. Setup goes on, and the popup then has no icons to show.
    if (reward.items.empty()) Debug::LogError("Unable to set reward popup items!");
    m_startPosition = origin;
    // The pointer form of any_cast gives null, without throwing, when the extra data is empty or
    // holds another type.
    const auto* textId = std::any_cast<std::string>(&extraData);
    m_extraText->SetActive(textId && !textId->empty());
    if (m_extraText->IsActive()) m_extraTextField->SetText(*textId);
    SetupRewards(reward);
}

void SimpleRewardPopup::SetupRewards(const PaddockMeta::Reward& reward) {
    for (const RewardItem& item : reward.items) {
        // Amounts of 10 and 20 under one id end as a single form: the second item finds the first
        // one's form and adds 20 to it. This relies on FormOf giving the form its item's id.
        const auto same = std::ranges::find(m_items, item.itemID, &RewardForm::itemId);
        if (same == m_items.end()) {
            m_items.push_back(m_spriteMapping->FormOf(item));
        } else {
            same->amount += item.amount;
        }
    }
}

void SimpleRewardPopup::OnAppeared() {
    Super::OnAppeared();
    if (!m_isClaimed) m_showing = StartRoutine(ShowItems());
}

Routine SimpleRewardPopup::ShowItems() {
    m_postOpen->SetActive(false);
    if (m_rewardObjectFloaterTemplate) {
        co_await RewardObjectFloater::Spawn(m_rewardObjectFloaterTemplate, GetTransform(), {m_startPosition, 0},
                                            *m_sceneObjectFactory)
            ->FlyTo(m_itemsRoot->Position());
    }
    // The loop does not suspend, so a claim finds either no icons or one for each item, in the
    // order of m_items.
    for (const RewardForm& item : m_items) {
        const auto icon =
            RewardObjectFloater::Spawn(m_itemTemplate, m_itemsRoot, m_itemsRoot->Position(), *m_sceneObjectFactory);
        icon->Setup(item);
        m_instantiatedTemplates.emplace_back(icon->GetSceneObject());
    }
    co_await RealSeconds(0.1);
    m_postOpen->SetActive(true);
}

void SimpleRewardPopup::Close() {
    // The exchange sets the flag and tests its old value in one step, so only the first call gets
    // past this line.
    if (IsClosing() || std::exchange(m_isClaimed, true)) return;
    m_showing.Stop();
    m_postOpen->SetActive(false);
    std::vector<Observable<>> flights;
    for (; !m_instantiatedTemplates.empty(); m_instantiatedTemplates.pop_back()) {
        // Icons are taken from the back, so the size before the pop gives the matching item: with
        // three icons left, the last one belongs to m_items[2].
        flights.push_back(SendOff(m_items[m_instantiatedTemplates.size() - 1], *m_instantiatedTemplates.back()));
    }
    // The subscription is owned by the run and the lambda holds its own copy of the signal, since
    // the flights can outlast the popup.
    if (!flights.empty()) Streams::WhenAll(flights).Subscribe(Owner::Run(), [listeners = EndSequence] { listeners(); });
    EventManager::Send(Event_UIAudio_Custom("ui_gen_reward_claim"));
    StartRoutine(CloseAfterClaimSequence());
}

Routine SimpleRewardPopup::CloseAfterClaimSequence() {
    co_await m_animSequencePlayer->WhenStill();
    m_animSequencePlayer->PlayFirst();
    co_await m_animSequencePlayer->WhenStill();
    // The popup's own Close would return at once here, because the claimed flag is already set.
    Super::Close();
}

Observable<> SimpleRewardPopup::SendOff(const RewardForm& item, SceneObject& icon) const {
    const auto targeting = icon.GetComponent<RewardObjectFloaterTargeting>();
    // Currency skips the targeting and goes on to the coin burst below. Another item flies only if
    // Init accepts it; otherwise its icon is removed and there is no flight to wait for.
    if (item.itemType != ItemType::Currency && targeting->Init(item.itemType, item.itemId, item.amount)) {
        // Moved out of the popup, so that the icon is not destroyed with it in mid-flight.
        icon.GetTransform()->SetParent(GetTransform()->Parent());
        return targeting->Run();
    }
    Destroy(&icon);
    if (item.itemType != ItemType::Currency) return {};
    const Subject<> landed;
    m_coinRewardComponent->SpawnCoins(icon.GetTransform()->Position2D(),
                                      {Owner::Run(), [landed] { landed.Complete(); }});
    return landed;
}
