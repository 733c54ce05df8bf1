#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/responses/RaceEventResponse.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class BadgeSpriteMapping;
class Button;
class ClipPlayer;
class Image;
class IInternalMailbox;
class Inventory;
class IUserPrefs;
class LocalizedRichText;
class RaceEventAssetReferences;
class RaceEventManager;
class RaceEventParticipantUIElement;
class RaceEventRewardTooltip;
class RewardManager;
class PlayButtonPointerDefinition;
class RigRenderer;
class IMapTutorials;
class TutorialTargetController;
class IPlayerProfile;
class ZarroPlumeAnimationController;

// The race's own screen. While the tier is raced: the track with the player and the opponents, a mark for each level,
// the tier and the three chests of the podium. Once it is over: the podium and the chest to claim, or the places and a
// way on; either leads to the next tier's start, or to the race's end once the event is over.
class RaceEventInfoPopup : public UI::Popup {
    DESCRIBED(RaceEventInfoPopup, UI::Popup)

public:
    using Event = std::shared_ptr<RaceEventResponse>;

    static constexpr const char* PREVIOUS_PLACEMENTS_KEY = "previous_race_event_placements";

    // Where the runners stood when the player last looked.
    struct RacePlacementData {
        DESCRIBED(RacePlacementData)

        std::string eventId;
        int tierIndex = 0;
        std::int64_t tierStartedOn = 0;
        int playerPlacement = 0;
        std::vector<int> opponentPlacements;
    };

    // The tier that the race's screens show: after the last, still the last.
    static int ShownTierIndex(const RaceEventResponse& evt);
    // The tier as the race's screens name it: a Roman numeral, or the crown of the last tier.
    static std::string TierText(const RaceEventResponse& evt);
    // The skin of a tier's chest for a place: "Chest_01_02" for the first tier's second place.
    static std::string GetSkinNameForChest(int tierIndex, int placement);

    void Setup(const Event& evt);
    // Each time the chest that was claimed has closed.
    Observable<> ClaimedRewardObservable() const { return m_claimedRewardSubject; }
    // Once the screen that follows has closed too, or it could not be had.
    Observable<> EndFlowCompleted() const { return m_endFlowCompleted; }
    void BackButtonPress() override { m_backButtonPress.Emit(); }
    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override;

    void SetupPlayers(const Event& evt, bool usePreviousPlacement, bool animate);
    bool TryGetRacePlacementData(const Event& evt, RacePlacementData& data) const;
    void SetRacePlacementData(const Event& evt, int playerPlacement, const std::vector<int>& opponentPlacements);

protected:
    void OnAwake() override;
    void OnAppeared() override;
    void OnDestroy() override;

private:
    void SetupRaceLength(const Event& evt);
    void SetupButtons(const Event& evt);
    void SetupTier(const Event& evt);
    void SetupChests(const Event& evt);
    void SetupMode(const Event& evt);
    void SetupAvatarsInPodium(const Event& evt);
    void SetupRewardChest(const Event& evt);
    void SetupRewards(const Event& evt);
    void SetPlacementTexts(int placement);
    void EnableCloseButtons(bool enable, bool hideWhenDisabled);
    void HandleRaceEnd(const Event& evt);
    void CloseAndCompleteFlow();
    void CompleteFlowOnceNoPopupShows();
    // The frame of a podium place, its avatar's parent.
    Ref<SceneObject> PodiumSlot(int slot) const;
    void HandleNetworkError();
    void SetSkin(const Ref<RigRenderer>& chest, const std::string& skin) const;
    // Puts a hand on the map's play button for a moment, unless a tutorial is showing something.
    std::function<void()> PointAtPlayButton() const;
    Ref<Image> PlayerAvatarImage() const;

    Ref<Button> m_playButton;
    Ref<Button> m_claimButton;
    Ref<Button> m_continueButton;
    std::vector<Ref<Button>> m_closeButtons;
    Ref<Button> m_infoButton;
    Ref<SceneObject> m_playButtonRoot;
    Ref<SceneObject> m_claimButtonRoot;
    Ref<SceneObject> m_continueButtonRoot;
    Ref<Transform> m_levelIndicatorRoot;
    std::vector<Ref<LocalizedRichText>> m_tierTexts;
    Ref<LocalizedRichText> m_speechBubble;
    std::vector<Ref<LocalizedRichText>> m_placementTexts;
    std::vector<Ref<RaceEventParticipantUIElement>> m_participants;
    Ref<RigRenderer> m_firstPlaceChest;
    Ref<RigRenderer> m_secondPlaceChest;
    Ref<RigRenderer> m_thirdPlaceChest;
    Ref<RigRenderer> m_rewardChest;
    std::vector<Ref<Button>> m_chestButtons;
    std::vector<Ref<RaceEventRewardTooltip>> m_chestTooltips;
    Ref<SceneObject> m_regularModeRoot;
    Ref<SceneObject> m_lossRoot;
    Ref<SceneObject> m_podiumRoot;
    Ref<SceneObject> m_avatarsRoot;
    Ref<SceneObject> m_chestsRoot;
    Ref<SceneObject> m_eventEndViewRoot;
    Ref<SceneObject> m_zarroPlumeSpeechBubble;
    std::vector<Ref<Image>> m_podiumAvatars;
    std::vector<Ref<SceneObject>> m_podiumHighlightFrames;
    Ref<ZarroPlumeAnimationController> m_zarroPlumeAnimations;
    Ref<PlayButtonPointerDefinition> m_pointer;
    Ref<ClipPlayer> m_podiumAnimation;
    std::vector<Ref<SceneObject>> m_decorations;

    Inject<IPlayerProfile> m_playerProfile;
    Inject<BadgeSpriteMapping> m_badgeSpriteMapping;
    Inject<RaceEventManager> m_raceEventManager;
    Inject<Inventory> m_inventory;
    Inject<RewardManager> m_rewardManager;
    Inject<RaceEventAssetReferences> m_raceEventAssets;
    Inject<IUserPrefs> m_userPrefs;
    Inject<IInternalMailbox> m_mailbox;
    InjectOptional<IMapTutorials> m_tutorialManager;
    InjectOptional<TutorialTargetController> m_tutorialTargetController;

    Event m_event;
    Subject<> m_claimedRewardSubject;
    Subject<> m_backButtonPress;
    Subject<> m_endFlowCompleted;
    SubscriptionSlot m_popupOpen;
    SubscriptionBag m_disposables;
    Observable<> m_closeObservable;
    SubscriptionSlot m_closeSubscription;
    bool m_appearedOnce = false;
};
