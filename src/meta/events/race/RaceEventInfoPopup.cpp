/*
 * Shows a joined race while it runs and settles it once it is over. Setup fills the sheet with the
 * runners at their last saved places, and OnAppeared then moves them to the present ones and
 * starts following the opponents. For an ended race SetupMode locks the buttons, concludes the
 * tier with the server if that is still to do, and lets SetupRewards offer either the claim or the
 * continue path. Both paths lead through HandleRaceEnd to the next popup, and the end of the flow
 * is announced when no popup is visible any more.
 */
#include "meta/events/race/RaceEventInfoPopup.h"

#include <algorithm>
#include <numeric>

#include "backend/profile/BadgeSpriteMapping.h"
#include "backend/profile/IPlayerProfile.h"
#include "content/catalog/RaceEventAssetReferences.h"
#include "core/events/EventManager.h"
#include "core/events/records/MapEvents.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "core/util/text/StringUtils.h"
#include "economy/inventory/Inventory.h"
#include "economy/rewards/RewardManager.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/async/Streams.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LineLayout.h"
#include "meta/events/race/RaceEventEndPopup.h"
#include "meta/events/race/RaceEventManager.h"
#include "meta/events/race/RaceEventParticipantUIElement.h"
#include "meta/events/race/RaceEventRewardTooltip.h"
#include "meta/events/race/RaceEventStartPopup.h"
#include "meta/events/race/RaceEventTutorialPopup.h"
#include "meta/events/race/ZarroPlumeAnimationController.h"
#include "meta/map/tutorials/IMapTutorials.h"
#include "services/diagnostics/NetworkErrorPopup.h"
#include "services/mailbox/IInternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

namespace {

constexpr double ServerTimeoutSeconds = 30;
constexpr int PodiumPlaces = 3;
constexpr int SavedOpponents = 4;
constexpr double PointerSeconds = 3;
// The last tier's picture, a crown, from the set of pictures that every text may show.
constexpr const char* LastTierSprite = "<sprite index=16>";

} // namespace

DESCRIBE(RaceEventInfoPopup::RacePlacementData) {
    // Saved as JSON between showings. The event, tier and start time tell which race the places
    // belong to; TryGetRacePlacementData refuses them for another.
    FIELDS(eventId, tierIndex, tierStartedOn, playerPlacement, opponentPlacements);
}

DESCRIBE(RaceEventInfoPopup) {
    FIELDS(m_playButton, m_claimButton, m_continueButton, m_closeButtons, m_infoButton, m_playButtonRoot,
           m_claimButtonRoot, m_continueButtonRoot, m_levelIndicatorRoot, m_tierTexts, m_speechBubble, m_placementTexts,
           m_participants, m_firstPlaceChest, m_secondPlaceChest, m_thirdPlaceChest, m_rewardChest, m_chestButtons,
           m_chestTooltips, m_regularModeRoot, m_lossRoot, m_podiumRoot, m_avatarsRoot, m_chestsRoot,
           m_eventEndViewRoot, m_zarroPlumeSpeechBubble, m_podiumAvatars, m_podiumHighlightFrames,
           m_zarroPlumeAnimations, m_pointer, m_podiumAnimation);
    OPTIONAL_FIELDS(m_decorations);
    INJECTS(m_playerProfile, m_badgeSpriteMapping, m_raceEventManager, m_inventory, m_rewardManager, m_raceEventAssets,
            m_userPrefs, m_mailbox, m_tutorialManager, m_tutorialTargetController);
}

int RaceEventInfoPopup::ShownTierIndex(const RaceEventResponse& evt) {
    // With three tiers a TierIndex of 3 is held at 2. Without tiers or progress the result is 0,
    // so a caller that indexes Tiers must first check that it isn't empty.
    const int last = std::max(static_cast<int>(evt.Tiers.size()) - 1, 0);
    return evt.Progress ? std::clamp(evt.Progress->TierIndex, 0, last) : 0;
}

std::string RaceEventInfoPopup::TierText(const RaceEventResponse& evt) {
    const int tier = ShownTierIndex(evt) + 1;
    // Tiers are counted from 1 here: of three, index 0 shows as I, index 1 as II, and index 2 as
    // the crown.
    return tier == static_cast<int>(evt.Tiers.size()) ? LastTierSprite : StringUtils::IntegerToRomanNumerals(tier);
}

std::string RaceEventInfoPopup::GetSkinNameForChest(int tierIndex, int placement) {
    // The tier counts from 0 and the place from 1, so tier index 0 and place 2 give Chest_01_02.
    // Numbers from 10 on get no extra zero.
    const auto twoDigits = [](int number) { return (number >= 0 && number < 10 ? "0" : "") + std::to_string(number); };
    return "Chest_" + twoDigits(tierIndex + 1) + "_" + twoDigits(placement);
}

void RaceEventInfoPopup::Setup(const Event& evt) {
    // A race that was never joined has nothing to show here.
    if (!evt || !evt->Progress) return CloseAndCompleteFlow();
    m_event = evt;
    SetupRaceLength(evt);
    SetupButtons(evt);
    SetupTier(evt);
    // The runners start at the places of the last showing. This call also saves the present
    // places, so the old ones can be read just this once.
    SetupPlayers(evt, true, false);
    SetupChests(evt);
    // Comes last: the end view may lock all the buttons and needs the close stream that
    // SetupButtons built.
    SetupMode(evt);
}

// Where lines read from the right the whole sheet is mirrored: Zarro stands on the right and looks left, and the
// runners race leftwards under milestones that stand over the left of their lanes.
void RaceEventInfoPopup::OnAwake() {
    Super::OnAwake();
    if (!RowLayout::IsRightToLeft()) return;
    for (const Ref<Transform>& part : m_regularModeRoot->GetTransform()->Parent()->Children())
        RectTransform::Of(part->GetSceneObject())->MirrorAcrossParent();
    RectTransform::Of(m_levelIndicatorRoot.Get())->MirrorAcrossParent();
    // The first place's chest comes first, on the right. The podium turns round, so that the second place stands on
    // the right of the first, and its chest, turned back, on its far side from Zarro.
    for (const Ref<Transform>& chest : m_chestsRoot->GetTransform()->Children())
        RectTransform::Of(chest->GetSceneObject())->MirrorAcrossParent();
    for (const Ref<Transform>& place : m_avatarsRoot->GetTransform()->Children())
        RectTransform::Of(place->GetSceneObject())->MirrorAcrossParent();
    for (Transform* turned : {m_podiumRoot->GetTransform(), m_rewardChest->GetTransform()}) {
        const Vector3 size = turned->LocalScale();
        turned->SetLocalScale({-size.x, size.y, size.z});
    }
    const Ref<Transform> zarro = m_zarroPlumeAnimations->GetTransform();
    const Vector3 scale = zarro->LocalScale();
    zarro->SetLocalScale({-scale.x, scale.y, scale.z});
}

void RaceEventInfoPopup::OnAppeared() {
    Super::OnAppeared();
    // A second run would start a second set of one-second timers for the opponents.
    if (m_appearedOnce || !m_event) return;
    m_appearedOnce = true;
    m_raceEventManager->OnEventUIScreenOpen();
    SetupPlayers(m_event, false, true);
}

void RaceEventInfoPopup::SetupRaceLength(const Event& evt) {
    const std::vector<Ref<Transform>> indicators = m_levelIndicatorRoot->Children();
    for (int i = 0; i < static_cast<int>(indicators.size()); ++i) {
        // With 10 levels and 15 markers the last five are hidden; a race longer than the row of
        // markers lights them all.
        indicators[i]->GetSceneObject()->SetActive(i < evt->TotalNumberOfLevels);
    }
    m_speechBubble->SetArgument("LevelsNumber", evt->TotalNumberOfLevels);
}

void RaceEventInfoPopup::SetupTier(const Event& evt) {
    for (const Ref<LocalizedRichText>& text : m_tierTexts) {
        text->SetArgument("TierNumber", TierText(*evt));
    }
}

void RaceEventInfoPopup::SetupButtons(const Event& evt) {
    const bool ended = m_raceEventManager->HasCurrentRaceEnded(evt);
    const bool bundle = m_inventory->HasBundle(BundleSourceType::RaceEventTier);
    // Exactly one of the three roots is on: play during the race, claim after it with a bundle in
    // the inventory, continue after it without one. SetupRewards decides again once the tier is
    // concluded.
    m_playButtonRoot->SetActive(!ended);
    m_claimButtonRoot->SetActive(ended && bundle);
    m_continueButtonRoot->SetActive(ended && !bundle);

    m_playButton->Clicks().Subscribe(m_disposables, [this] {
        // The popup is gone when its close actions run, so this one keeps what it needs.
        onClose.emplace_back(Owner::Run(), [pointAt = PointAtPlayButton()] { pointAt(); });
        Close();
    });
    m_infoButton->Clicks().Subscribe(m_disposables, [this, evt] {
        m_popupOpen =
            RaceEventAssetReferences::Show<RaceEventTutorialPopup>(m_raceEventAssets->RaceEventTutorialScreen())
                .Subscribe(this, [evt](const Ref<RaceEventTutorialPopup>& rules) { rules->Setup(evt); });
    });

    Observable<> closes = m_backButtonPress;
    for (const Ref<Button>& button : m_closeButtons) {
        closes = closes.Merge(button->Clicks());
    }
    // Back and the close buttons share one stream, and a press counts just when all the close
    // buttons are visible and interactable. That keeps the back button from leaving while the tier
    // is being concluded or a reward waits. The filter stands before First, so a refused press
    // doesn't use up the one that is let through.
    m_closeObservable = closes
                            .Filter([this] {
                                return std::ranges::all_of(m_closeButtons, [](const Ref<Button>& button) {
                                    return button->IsInteractable() && button->GetSceneObject()->IsActiveInHierarchy();
                                });
                            })
                            .First();
    // Held apart from the other subscriptions so that SetupRewards can clear it and give the same
    // presses another meaning.
    m_closeSubscription = m_closeObservable.Subscribe(m_disposables, [this] {
        ::EventManager::Send(Event_RequestRaceEventTooltip());
        Close();
    });
}

void RaceEventInfoPopup::SetupChests(const Event& evt) {
    if (!evt || !evt->Progress || evt->Tiers.empty()) return;
    const int tier = ShownTierIndex(*evt);
    const auto& configs = evt->Tiers[tier].PlacementConfigs;
    const std::size_t count = std::min({configs.size(), m_chestButtons.size(), m_chestTooltips.size()});
    for (std::size_t i = 0; i < count; ++i) {
        m_chestTooltips[i]->Setup(evt, configs[i].Rewards);
        m_chestButtons[i]->Clicks().Subscribe(m_disposables, [this, i] {
            // All are hidden first, so that the tooltip of another chest doesn't stay open beside
            // this one.
            for (const Ref<RaceEventRewardTooltip>& tooltip : m_chestTooltips) {
                tooltip->Hide();
            }
            m_chestTooltips[i]->Show();
        });
    }
    SetSkin(m_firstPlaceChest, GetSkinNameForChest(tier, 1));
    SetSkin(m_secondPlaceChest, GetSkinNameForChest(tier, 2));
    SetSkin(m_thirdPlaceChest, GetSkinNameForChest(tier, 3));
}

void RaceEventInfoPopup::SetupMode(const Event& evt) {
    if (!m_raceEventManager->HasCurrentRaceEnded(evt) && !m_raceEventManager->EventHasUnclaimedRewards(evt)) {
        m_zarroPlumeAnimations->EventOngoingAnimations();
        m_eventEndViewRoot->SetActive(false);
        m_avatarsRoot->SetActive(false);
        m_chestsRoot->SetActive(true);
        m_regularModeRoot->SetActive(true);
        return;
    }
    m_eventEndViewRoot->SetActive(true);
    // Everything starts hidden; SetupRewards later shows the avatars and either the podium or the
    // loss view, since the result isn't settled before that.
    for (const Ref<SceneObject>& root :
         {m_regularModeRoot, m_lossRoot, m_podiumRoot, m_avatarsRoot, m_chestsRoot, m_zarroPlumeSpeechBubble}) {
        root->SetActive(false);
    }
    SetupAvatarsInPodium(evt);
    SetupRewardChest(evt);

    std::vector<std::pair<Ref<Button>, bool>> remembered;
    // Inactive buttons are locked too, because the claim or continue button may be shown later.
    // The former states are kept to be put back after the server has answered.
    for (const Ref<Button>& button : GetSceneObject()->GetComponentsInChildren<Button>(Inactive::Include)) {
        remembered.emplace_back(button, button->IsInteractable());
        button->SetInteractable(false);
    }
    if (m_raceEventManager->IsCurrentTierConcluded(evt)) {
        SetupRewards(evt);
        return;
    }
    // An error or 30 seconds without an answer closes the popup with the network message. The
    // empty stream that replaces the error brings no value, so the rewards are not set up in that
    // case.
    m_raceEventManager->ConcludeTier(evt)
        .First()
        .Timeout(RealSeconds(ServerTimeoutSeconds))
        .Catch([this] {
            HandleNetworkError();
            return Streams::Empty<Event>();
        })
        .Subscribe(m_disposables, [this, remembered](const Event& updated) {
            // The server no longer lists the race.
            if (!updated || !updated->Progress) return CloseAndCompleteFlow();
            // The states go back before SetupRewards runs. In the other order the close buttons it
            // locks for a claim would be opened again.
            for (const auto& [button, interactable] : remembered) {
                if (button) button->SetInteractable(interactable);
            }
            SetupRewards(updated);
        });
}

void RaceEventInfoPopup::SetupAvatarsInPodium(const Event& evt) {
    std::vector<int> order(PodiumPlaces);
    std::iota(order.begin(), order.end(), 0);
    // Fastest total time first, and equal times keep the order of their indices. With times of 50,
    // 30 and 40 the order is 1, 2, 0; a player in second place then stands between opponents 1 and
    // 2.
    std::ranges::stable_sort(order, {}, [this, &evt](int opponent) {
        return m_raceEventManager->GetTotalCompletionTimeForOpponent(opponent, evt);
    });
    int placement = evt->Progress ? evt->Progress->Placement : 0;
    if (placement < 1) placement = m_raceEventManager->GetPlacement(evt);

    const auto& members = evt->Progress->Members;
    auto next = order.begin();
    for (int slot = 0; slot < static_cast<int>(m_podiumAvatars.size()); ++slot) {
        int avatar = 0;
        const bool isPlayer = placement == slot + 1;
        bool occupied = isPlayer;
        if (isPlayer) {
            avatar = m_playerProfile->GetPlayerAvatar();
        } else if (next != order.end()) {
            occupied = *next < static_cast<int>(members.size());
            if (occupied) avatar = members[*next].Avatar;
            ++next;
        }
        // A place that nobody took stands empty: its plinth goes with its avatar.
        PodiumSlot(slot)->SetActive(occupied);
        if (slot < static_cast<int>(m_podiumHighlightFrames.size())) {
            m_podiumHighlightFrames[slot]->SetActive(isPlayer);
        }
        const Badge* badge = m_badgeSpriteMapping->GetPlayerBadge(avatar);
        m_podiumAvatars[slot]->SetSprite(badge ? badge->sprite : Ref<Sprite>());
    }
}

void RaceEventInfoPopup::SetupRewardChest(const Event& evt) {
    if (!evt || !evt->Progress) return;
    const int stored = evt->Progress->Placement;
    // A stored place from 1 to 3 is used as it is; a 0, for instance, is replaced by the manager's
    // placement, which may lie beyond the podium.
    const int placement = stored >= 1 && stored <= PodiumPlaces ? stored : m_raceEventManager->GetPlacement(evt);
    // Only the podium's places have a chest; the end of a race lost beyond them shows none.
    if (placement < 1 || placement > PodiumPlaces) return;
    SetSkin(m_rewardChest, GetSkinNameForChest(ShownTierIndex(*evt), placement));
}

void RaceEventInfoPopup::SetupRewards(const Event& evt) {
    m_infoButton->SetInteractable(true);
    m_avatarsRoot->SetActive(true);
    const std::optional<InventoryItemBundle> bundle = m_inventory->GetBundle(BundleSourceType::RaceEventTier);
    const int placement = evt->Progress ? evt->Progress->Placement : 0;
    m_zarroPlumeAnimations->EventEndedAnimations(placement);
    for (const Ref<SceneObject>& decoration : m_decorations) {
        decoration->SetActive(false);
    }
    SetPlacementTexts(placement);

    // The claim path needs both a bundle and a podium place. A podium place whose bundle is
    // already gone from the inventory goes the continue way, and so does fourth place.
    if (bundle && placement >= 1 && placement <= PodiumPlaces) {
        // Closing is shut off, so that the sheet can't be left past the reward; claiming is the
        // way on.
        EnableCloseButtons(false, true);
        m_podiumAnimation->Play("EventPodiumAvatarPlayerVariation");
        m_lossRoot->SetActive(false);
        m_podiumRoot->SetActive(true);
        const PaddockMeta::Reward reward = RewardManager::CreateRewardFromBundle(*bundle);
        m_continueButtonRoot->SetActive(false);
        m_claimButtonRoot->SetActive(true);
        m_claimButton->SetInteractable(true);
        const std::string skin = GetSkinNameForChest(ShownTierIndex(*evt), placement);
        m_claimButton->Clicks().First().Subscribe(m_disposables, [this, reward, skin, evt] {
            // The skin travels as a std::string inside std::any; RaceEventChestPopup looks for
            // exactly that type and otherwise leaves the skin alone. The race end is handled on
            // completion, not on the value that reports the claim.
            m_rewardManager->ApplyRewardAsObservable(ChestType::RaceEventChest, reward, Vector2(0), std::any(skin))
                .Subscribe(
                    this, [this](bool) { m_claimedRewardSubject.Emit(); }, {}, [this, evt] { HandleRaceEnd(evt); });
        });
        return;
    }
    EnableCloseButtons(true, false);
    m_continueButton->SetInteractable(true);
    m_podiumRoot->SetActive(false);
    m_lossRoot->SetActive(true);
    m_claimButtonRoot->SetActive(false);
    m_continueButtonRoot->SetActive(true);
    // The ordinary close must go first, or a press on a close button would shut the sheet as well
    // as start HandleRaceEnd.
    m_closeSubscription.Clear();
    m_continueButton->Clicks().Merge(m_closeObservable).First().Subscribe(m_disposables, [this, evt] {
        HandleRaceEnd(evt);
    });
}

void RaceEventInfoPopup::SetPlacementTexts(int placement) {
    for (const Ref<LocalizedRichText>& text : m_placementTexts) {
        // Place 2 gives the key ending in 01_2. The number isn't clamped, so a 0 also asks for a
        // text of its own.
        text->SetText("ZARRO_RALLY_EVENT/eventResultsDescription_01_" + std::to_string(placement));
    }
}

void RaceEventInfoPopup::EnableCloseButtons(bool enable, bool hideWhenDisabled) {
    for (const Ref<Button>& button : m_closeButtons) {
        // Locking the buttons also makes the filter in SetupButtons refuse the back button. With
        // hideWhenDisabled they leave the view as well; without it they stay visible but take no
        // press.
        button->SetInteractable(enable);
        button->GetSceneObject()->SetActive(enable || !hideWhenDisabled);
    }
}

void RaceEventInfoPopup::HandleRaceEnd(const Event& evt) {
    // While the event's dates still run, the start popup follows; otherwise the end popup does.
    // This sheet closes after the next one has been set up, so no gap without a popup lets the
    // wait below finish early.
    if (m_raceEventManager->IsEventOnDate(*evt)) {
        m_popupOpen = RaceEventAssetReferences::Show<RaceEventStartPopup>(m_raceEventAssets->RaceEventStartScreen())
                          .Subscribe(this, [this, evt](const Ref<RaceEventStartPopup>& start) {
                              start->Setup(evt, true);
                              Close();
                          });
    } else {
        m_popupOpen = RaceEventAssetReferences::Show<RaceEventEndPopup>(m_raceEventAssets->RaceEventEndScreen())
                          .Subscribe(this, [this, evt](const Ref<RaceEventEndPopup>& end) {
                              end->Setup(evt);
                              Close();
                          });
    }
    CompleteFlowOnceNoPopupShows();
}

// One that has not yet appeared goes at once: its entrance would outlast its exit.
void RaceEventInfoPopup::CloseAndCompleteFlow() {
    if (IsAppearing()) {
        CloseImmediate();
    } else {
        Close();
    }
    CompleteFlowOnceNoPopupShows();
}

// Not the popup's: it outlives it.
void RaceEventInfoPopup::CompleteFlowOnceNoPopupShows() {
    // Copies are captured in place of this, since the popup may be destroyed before the last popup
    // is gone.
    const Subject<> completed = m_endFlowCompleted;
    const Ref<IInternalMailbox> mailbox = m_mailbox.Get();
    After(Owner::Run(), Until([] { return !PopupHost::AnyPopupVisible(); }), [completed, mailbox] {
        completed.Emit();
        if (mailbox) mailbox->Post<SunChestUpdateAfterRewardsMessage>();
        ::EventManager::Send(Event_RequestSequenceRun());
    });
}

Ref<SceneObject> RaceEventInfoPopup::PodiumSlot(int slot) const {
    const Ref<Transform> avatar = m_podiumAvatars[slot]->GetTransform();
    return avatar->Parent()->GetSceneObject();
}

std::function<void()> RaceEventInfoPopup::PointAtPlayButton() const {
    // The returned function runs from onClose, when this popup may be gone, so it holds copies of
    // the references and nothing of this.
    const Ref<IMapTutorials> tutorials = m_tutorialManager;
    const Ref<TutorialTargetController> targets = m_tutorialTargetController;
    const Ref<PlayButtonPointerDefinition> pointer = m_pointer;
    return [tutorials, targets, pointer] {
        const Ref<Behaviour> pointers =
            tutorials ? tutorials->PointAtPlayButton(pointer, targets, RaceEventManager::EVENT_TUTORIAL_MARKER)
                      : nullptr;
        if (!pointers) return;
        // The hand stays for a moment, on real time.
        After(pointers, RealSeconds(PointerSeconds), [tutorials] {
            if (tutorials) tutorials->ClearPointer();
        });
    };
}

void RaceEventInfoPopup::HandleNetworkError() {
    Close();
    PopupHost::Show<NetworkErrorPopup>();
}

void RaceEventInfoPopup::SetSkin(const Ref<RigRenderer>& chest, const std::string& skin) const {
    if (!chest->Player().HasSkin(skin)) {
        Debug::LogError("Couldn't find skin " + skin + " for object " + chest->GetSceneObject()->Name());
        return;
    }
    chest->Player().SetSkin(skin);
}

void RaceEventInfoPopup::SetupPlayers(const Event& evt, bool usePreviousPlacement, bool animate) {
    const int levels = evt->TotalNumberOfLevels;
    const auto maximum = static_cast<float>(levels + 1);
    RacePlacementData saved;
    // Saved places are wanted on the first pass from Setup; the pass from OnAppeared uses live
    // ones, and that difference is what the runners animate over.
    const bool hasSaved = usePreviousPlacement && TryGetRacePlacementData(evt, saved);
    // LevelIndex + 2 matches the maximum of levels + 1: in a race of 10 levels, index -1 stands at
    // 1, as does a race without progress, and index 9 at 11, the end of the track.
    const int playerNow = evt->Progress ? evt->Progress->LevelIndex + 2 : 1;

    int opponent = 0;
    for (const Ref<RaceEventParticipantUIElement>& runner : m_participants) {
        if (runner->IsPlayer()) {
            const Badge* badge = m_badgeSpriteMapping->GetPlayerBadge(m_playerProfile->GetPlayerAvatar());
            runner->SetPlayerAvatar(badge ? badge->sprite : Ref<Sprite>());
            runner->SetPosition(static_cast<float>(hasSaved ? saved.playerPlacement : playerNow), maximum, animate);
            runner->SetPlayerName(m_playerProfile->GetPlayerName());
            continue;
        }
        // Counts just the opponents, so the player's element may stand anywhere in the list
        // without shifting which member a runner stands for.
        const int index = opponent++;
        // A runner without an opponent to stand for stays off the track.
        const bool raced = index < static_cast<int>(evt->Progress->Members.size());
        runner->GetSceneObject()->SetActive(raced);
        if (!raced) continue;
        const int position = hasSaved && index < static_cast<int>(saved.opponentPlacements.size())
                                 ? saved.opponentPlacements[index]
                                 : m_raceEventManager->GetCurrentLevelForOpponent(index, evt);
        runner->SetPosition(static_cast<float>(position), maximum, animate);
        const RaceEventMember& member = evt->Progress->Members[index];
        const Badge* badge = m_badgeSpriteMapping->GetPlayerBadge(member.Avatar);
        runner->SetPlayerAvatar(badge ? badge->sprite : Ref<Sprite>());
        runner->SetPlayerName(member.Nick);
        // The pass that shows old places sets no timers; the one from OnAppeared does, once the
        // runners have their live places.
        if (usePreviousPlacement) continue;
        // Each second, where the opponent is now; only a move shows, and is kept.
        auto last = std::make_shared<int>(m_raceEventManager->GetCurrentLevelForOpponent(index, evt));
        // The last place is shared with the timer so that it lasts from tick to tick. A runner
        // that has been destroyed ends the tick early.
        Every(m_disposables, RealSeconds(1), [this, evt, index, runner, maximum, last] {
            const int now = m_raceEventManager->GetCurrentLevelForOpponent(index, evt);
            if (now == *last || !runner) return;
            *last = now;
            runner->SetPosition(static_cast<float>(now), maximum, true);
            std::vector<int> opponents;
            for (int i = 0; i < SavedOpponents; ++i) {
                opponents.push_back(m_raceEventManager->GetCurrentLevelForOpponent(i, evt));
            }
            SetRacePlacementData(evt, evt->Progress ? evt->Progress->LevelIndex + 2 : 1, opponents);
        });
    }
    std::vector<int> opponents;
    for (int i = 0; i < SavedOpponents; ++i) {
        opponents.push_back(m_raceEventManager->GetCurrentLevelForOpponent(i, evt));
    }
    // Saving waits until the runners stand: done earlier, it would overwrite the places that
    // TryGetRacePlacementData reads above.
    SetRacePlacementData(evt, playerNow, opponents);
}

bool RaceEventInfoPopup::TryGetRacePlacementData(const Event& evt, RacePlacementData& data) const {
    data = {};
    const std::string text = m_userPrefs->GetString(PREVIOUS_PLACEMENTS_KEY);
    if (text.empty()) return false;
    std::optional<RacePlacementData> saved;
    try {
        // Text that can't be parsed is logged and treated as if nothing had been saved.
        saved = FromJsonText<RacePlacementData>(text);
    } catch (const std::exception& error) {
        Debug::LogException(error);
        return false;
    }
    // The start time is compared too, so a tier that is run again under the same event and index
    // doesn't begin from the places of its former run.
    if (saved->eventId != evt->EventId || !evt->Progress || saved->tierIndex != evt->Progress->TierIndex ||
        saved->tierStartedOn != evt->Progress->TierStartedOn) {
        return false;
    }
    data = *saved;
    return true;
}

void RaceEventInfoPopup::SetRacePlacementData(const Event& evt, int playerPlacement,
                                              const std::vector<int>& opponentPlacements) {
    RacePlacementData data;
    data.eventId = evt->EventId;
    data.tierIndex = evt->Progress ? evt->Progress->TierIndex : 0;
    data.tierStartedOn = evt->Progress ? evt->Progress->TierStartedOn : 0;
    data.playerPlacement = playerPlacement;
    data.opponentPlacements = opponentPlacements;
    m_userPrefs->SetString(PREVIOUS_PLACEMENTS_KEY, ToJsonText(data));
}

Routine RaceEventInfoPopup::TakeScreenshots(Ref<ILocalizationScreenshots> /*tool*/) {
    co_await NextFrame();
}

void RaceEventInfoPopup::OnDestroy() {
    // Timers and clicks stop before the base class takes the popup down, as their callbacks use
    // its members.
    m_disposables.Dispose();
    m_popupOpen.Clear();
    Super::OnDestroy();
}
