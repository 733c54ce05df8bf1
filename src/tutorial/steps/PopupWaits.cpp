/*
 * Decides when the tutorial steps that wait for popups, a button or the player's progress are
 * done. The popup waits turn configured names into types in OnStart, then ask in later checks
 * whether those types are open; where nothing resolves, the wait ends at once so that the tutorial
 * is not held for good. The progress waits compare values of injected managers, either on each
 * frame with a kept flag or afresh when asked. Most of them use those managers without a null
 * test, so Inject has to come before the first check.
 */
#include "tutorial/steps/PopupWaits.h"

#include "backend/messages/IPlayerCommController.h"
#include "backend/profile/CoreProgressBase.h"
#include "config/parameters/MapConfigs.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "economy/intro/IntroManager.h"
#include "economy/lives/LifeManager.h"
#include "level/hud/start/PreLevelExtraBirdManager.h"
#include "level/model/CoreLevel.h"
#include "level/model/CoreLevelManager.h"
#include "level/model/LevelRules.h"
#include "level/model/content/ILevelContentManager.h"
#include "level/results/winstreak/WinStreakManager.h"
#include "meta/events/shop/ShopEventManager.h"
#include "meta/map/chapters/ChapterManager.h"
#include "meta/map/unlocks/UnlockPowerUpManager.h"
#include "social/messages/MessageData.h"
#include "tutorial/TutorialTypes.h"
#include "ui/inlevel/PopupManager.h"
#include "ui/popups/PopupHost.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"

#include <algorithm>

DESCRIBE(TAWaitForPopup) {
    FIELDS(Popup);
    OPTIONAL_FIELDS(WaitToClose);
}
DESCRIBE(TAWaitForPopupHost) {}
DESCRIBE(TAWaitForAnyPopupHost) {
    FIELDS(Popups);
    OPTIONAL_FIELDS(WaitToClose);
}
DESCRIBE(TAWaitForPopupWithTimeout) {
    FIELDS(Popups, SecondsToWait);
}
DESCRIBE(TAWaitIfPopupOpen) {
    FIELDS(m_popups);
}
DESCRIBE(TAWaitForButtonClicked) {
    FIELDS(Button);
}
DESCRIBE(TAWaitForPlayButtonTutorialLevel) {}
DESCRIBE(TAWaitForPlayerProgression) {
    OPTIONAL_FIELDS(Level, LevelNumber, Completed, IsEqual);
}
DESCRIBE(TAWaitForEpisode) {
    FIELDS(Chapter, Episode);
}
DESCRIBE(TAWaitForBoosterUnlockLevel) {
    FIELDS(BoosterType);
}
DESCRIBE(TAWaitForBoosterUnlockLevelToLoad) {
    FIELDS(BoosterType);
}
DESCRIBE(TAWaitForShopEventPurchaseAvailable) {}
DESCRIBE(TAWaitForWinStreakUnlocked) {}
DESCRIBE(TAWaitForLevelReached) {
    FIELDS(Level);
}
DESCRIBE(TAWaitForPreLevelExtraBirdAvailable) {}
DESCRIBE(TAWaitForLimitedLives) {
    FIELDS(FromLevel);
    OPTIONAL_FIELDS(UpToLevel);
}
DESCRIBE(TAWaitForUnreadGift) {
    FIELDS(FromLevel);
    OPTIONAL_FIELDS(UpToLevel);
}
DESCRIBE(TAWaitForSnippetAmountReached) {
    FIELDS(Amount);
}

DESCRIBE(TAWaitForPopupBehaviour) {}
DESCRIBE(TAWaitForPopupHostBehaviour) {}
DESCRIBE(TAWaitForAnyPopupHostBehaviour) {}
DESCRIBE(TAWaitForPopupWithTimeoutBehaviour) {}
DESCRIBE(TAWaitIfPopupOpenBehaviour) {}
DESCRIBE(TAWaitForButtonClickedBehaviour) {}
DESCRIBE(TAWaitForPlayButtonTutorialLevelBehaviour) {}
DESCRIBE(TAWaitForPlayerProgressionBehaviour) {}
DESCRIBE(TAWaitForEpisodeBehaviour) {}
DESCRIBE(TAWaitForBoosterUnlockLevelBehaviour) {}
DESCRIBE(TAWaitForBoosterUnlockLevelToLoadBehaviour) {}
DESCRIBE(TAWaitForShopEventPurchaseAvailableTutorialBehaviour) {}
DESCRIBE(TAWaitForWinStreakUnlockedBehaviour) {}
DESCRIBE(TAWaitForLevelReachedBehaviour) {}
DESCRIBE(TAWaitForPreLevelExtraBirdAvailableBehaviour) {}
DESCRIBE(TAWaitForSnippetAmountReachedBehaviour) {}
DESCRIBE(TAWaitForLimitedLivesBehaviour) {}
DESCRIBE(TAWaitForUnreadGiftBehaviour) {}

namespace {

using namespace TutorialTypes;

// Looks in Paddock too, which TAWaitForPopupHost does not, so a name can resolve for the lists
// below and fail there.
const TypeInfo* HostPopupType(const std::string& name) {
    return Resolve(name, {Root, TutorialTypes::Core, TutorialTypes::Meta, Paddock});
}

// Names that do not resolve are dropped without a message, so the result can be shorter than the
// input: three names with one unknown give two types. Callers have to deal with an empty result.
std::vector<const TypeInfo*> HostPopupTypes(const std::vector<std::string>& names) {
    std::vector<const TypeInfo*> types;
    for (const std::string& name : names) {
        if (const TypeInfo* type = HostPopupType(name)) types.push_back(type);
    }
    return types;
}

// False for an empty list, so no types at all counts as nothing being open.
bool AnyOpen(const std::vector<const TypeInfo*>& types) {
    return std::ranges::any_of(types, [](const TypeInfo* type) { return PopupHost::IsOpen(*type); });
}

// Seen open once, then done at once or when seen closed.
void CheckPopup(bool open, bool waitToClose, bool& wasOpen, bool& done) {
    // With waitToClose false the first sighting finishes the wait. With it true, the sighting is
    // just remembered in wasOpen, and the finish comes from the last line on a later check.
    if (open && !wasOpen) {
        wasOpen = true;
        if (!waitToClose) done = true;
    }
    // A popup that has not been seen open yet tells nothing. Without this line a wait for closing
    // would be done on the first check, before the popup had appeared.
    if (!open && !wasOpen) return;
    // Closed at this point means closed after having been seen open. A popup that opens and closes
    // between two checks is missed, and the wait goes on.
    if (!open && waitToClose) done = true;
}

} // namespace

void TAWaitForPopup::OnStart() {
    m_type = Resolve(Popup, {Root, TutorialTypes::Core});
    if (!m_type) {
        m_done = true;
        return;
    }
    // Checked at once, so a popup that is already open counts as seen.
    Check();
}

void TAWaitForPopup::Check() {
    if (m_type) CheckPopup(PopupManager::IsOpen(*m_type), WaitToClose, m_wasOpen, m_done);
}

void TAWaitForPopupHost::OnStart() {
    m_type = Resolve(Popup, {Root, TutorialTypes::Core, TutorialTypes::Meta});
    if (!m_type) {
        m_done = true;
        return;
    }
    Check();
}

void TAWaitForPopupHost::Check() {
    // Same rule as for TAWaitForPopup, but the question goes to PopupHost instead of PopupManager.
    if (m_type) CheckPopup(PopupHost::IsOpen(*m_type), WaitToClose, m_wasOpen, m_done);
}

// Each name is followed by a space, the last one too: A and B give "A B ".
std::string TAWaitForAnyPopupHost::GetPopupTypes() const {
    std::string names;
    for (const std::string& name : Popups)
        names += name + " ";
    return names;
}

void TAWaitForAnyPopupHost::OnStart() {
    // Starts from an empty list, so that a second start does not add the same types again.
    m_types.clear();
    for (const std::string& name : Popups) {
        if (const TypeInfo* type = Resolve(name, {AsWritten, Root, TutorialTypes::Core, TutorialTypes::Meta}))
            m_types.push_back(type);
        else
            Log::Error("Could not find popup from type string: " + name);
    }
    if (m_types.empty()) {
        m_done = true;
        return;
    }
    Check();
}

void TAWaitForAnyPopupHost::Check() {
    // The first type in the order of Popups that is found open is kept and is the one watched from
    // then on. Another popup of the list that opens later does not take its place.
    if (!m_openType) {
        const auto open = std::ranges::find_if(m_types, [](const TypeInfo* type) { return PopupHost::IsOpen(*type); });
        if (open == m_types.end()) return;
        m_openType = *open;
        m_done = !WaitToClose;
        return;
    }
    m_done = PopupHost::IsOpen(*m_openType) ? false : WaitToClose;
}

// Counts the configured names, including those that do not resolve to a type.
std::string TAWaitForPopupWithTimeout::Id() const {
    return Format("TAWaitForPopupWithTimeout - popup count: {0}, seconds: {1}", Popups.size(), SecondsToWait);
}

void TAWaitForPopupWithTimeout::OnStart() {
    m_remaining = static_cast<float>(SecondsToWait);
    m_types = HostPopupTypes(Popups);
    if (m_types.empty()) m_done = true;
}

// The clock runs while none of the popups is open; an open one stops it without setting it back.
// The test comes before the subtraction, so the end shows one frame late: with 1 second and frames
// of 0.5, two frames bring the rest to 0 and the third sets the flag.
void TAWaitForPopupWithTimeout::OnUpdate(float deltaTime) {
    if (m_remaining <= 0) m_done = true;
    if (NoPopupsOpen()) m_remaining -= deltaTime;
}

bool TAWaitForPopupWithTimeout::NoPopupsOpen() const {
    return !AnyOpen(m_types);
}

std::string TAWaitIfPopupOpen::Id() const {
    // Counts resolved types, not configured names, so before OnStart has filled the list from the
    // names they are not in the count. The text also says PopupsOpen where the type says
    // PopupOpen.
    return Format("TAWaitIfPopupsOpen - popup count: {0}", m_popupTypes.size());
}

bool TAWaitIfPopupOpen::NoPopupsOpen() const {
    return !AnyOpen(m_popupTypes);
}

void TAWaitIfPopupOpen::OnStart() {
    const std::vector<const TypeInfo*> resolved = HostPopupTypes(m_popups);
    // Appended and not assigned, so types that were already in the list stay in it.
    m_popupTypes.insert(m_popupTypes.end(), resolved.begin(), resolved.end());
    if (m_popupTypes.empty()) {
        *m_done = true;
        return;
    }
    for (const TypeInfo* type : m_popupTypes) {
        // Subscribes to the popups that are open at this moment; those that open later are covered
        // by OnUpdate.
        const Ref<UI::Popup> open = PopupHost::GetOpenedPopup(*type);
        if (!open) continue;
        // The handler works on copies of the flag pointer and the type list, so it does not need
        // the step to exist. One popup closing is not enough while another of the list is open,
        // hence the new test, and a flag once set stays set.
        m_disposables.push_back(open->OnCloseAsObservable().Subscribe(
            Owner::Run(), [done = m_done, types = m_popupTypes] { *done = *done || !AnyOpen(types); }));
    }
    // If nothing of the list is open at the start, there is nothing to wait for.
    if (NoPopupsOpen()) *m_done = true;
}

// A popup that closes may leave another of the list open, and one of them may open later: so the frames look too.
void TAWaitIfPopupOpen::OnUpdate(float) {
    if (NoPopupsOpen()) *m_done = true;
}

void TAWaitForButtonClicked::OnStart() {
    const Ref<SceneObject> found = Button.GetSceneObject();
    // The field Button hides the control's type of the same name, so the type is written ::Button.
    // The search is made once: a button that appears after the start is not found, and the step
    // counts as done.
    const Ref<::Button> button = found ? found->GetComponent<::Button>() : nullptr;
    if (!button) {
        *m_done = true;
        return;
    }
    m_listener = button->Clicks().Subscribe(Owner::Run(), [done = m_done] { *done = true; });
}

void TAWaitForPlayButtonTutorialLevel::Inject(const Ref<IntroManager>& intro, const Ref<CoreProgressBase>& progress) {
    m_introManager = intro;
    m_progress = progress;
}

void TAWaitForPlayButtonTutorialLevel::OnUpdate(float) {
    // Without the welcome chest the awaited level is 1. With it, level 2 is awaited, and not
    // before the chest's flow has ended; while the flow is active the flag keeps its value. It is
    // assigned on each frame otherwise, so it turns false again if the player's level moves on.
    if (!m_introManager->WelcomeChestEnabled())
        m_done = m_progress->CurrentSagaLevel() == 1;
    else if (!m_introManager->WelcomeStarChestFlowActive())
        m_done = m_progress->CurrentSagaLevel() == 2;
}

void TAWaitForPlayerProgression::Inject(const Ref<CoreProgressBase>& progress,
                                        const Ref<ILevelContentManager>& content) {
    m_progress = progress;
    m_content = content;
}

void TAWaitForPlayerProgression::OnUpdate(float) {
    // A level name takes precedence over LevelNumber, which counts when the name is empty.
    const int number = m_levelName.empty() ? LevelNumber : m_content->GetLevelNumber(m_levelName);
    const int current = m_progress->CurrentSagaLevel();
    // Without IsEqual the comparison is strict: for number 5, a player at level 5 has not reached
    // it and one at level 6 has.
    const bool reached = IsEqual ? current == number : current > number;
    // Completed false turns the condition round. For number 5 the step is then done for levels up
    // to 5, or with IsEqual for any level but 5.
    if (reached == Completed) m_done = true;
}

std::string TAWaitForEpisode::Id() const {
    return Format("{0} {1}-{2}", "TAWaitForEpisode", Chapter, Episode);
}

// The manager's indexes count from 0 and the configured numbers from 1, so index 0 matches Chapter
// 1. Both must match exactly; a player in a later episode does not complete the wait.
bool TAWaitForEpisode::IsComplete() const {
    const int snippets = m_chapterManager->CurrentSnippetAmount();
    return m_chapterManager->GetChapterIndexBySnippetAmount(snippets) + 1 == Chapter &&
           m_chapterManager->GetEpisodeIndexBySnippetAmount(snippets) + 1 == Episode;
}

void TAWaitForBoosterUnlockLevel::Inject(const Ref<UnlockPowerUpManager>& unlocks,
                                         const Ref<CoreProgressBase>& progress) {
    m_unlocks = unlocks;
    m_progress = progress;
}

void TAWaitForBoosterUnlockLevel::OnUpdate(float) {
    // Asks for equality, so a player already past the unlock level does not finish the step. Once
    // set, the flag stays.
    if (m_unlocks->GetUnlockLevel(InventoryUtils::ToStringCached(BoosterType)) == m_progress->CurrentSagaLevel())
        m_done = true;
}

void TAWaitForBoosterUnlockLevelToLoad::Inject(const Ref<CoreLevel>& level, const Ref<UnlockPowerUpManager>& unlocks,
                                               const Ref<ILevelContentManager>& content) {
    m_coreLevel = level;
    m_unlocks = unlocks;
    m_content = content;
}

// Saga levels count from 1 and the content's list from 0.
std::string TAWaitForBoosterUnlockLevelToLoad::AwaitedLevel() const {
    // An unlock level of 12 therefore asks for the name at index 11.
    return m_content->GetNameByIndex(m_unlocks->GetUnlockLevel(InventoryUtils::ToStringCached(BoosterType)) - 1);
}

void TAWaitForBoosterUnlockLevelToLoad::OnStart() {
    // A level that is already in place is tested first, because its load event may have passed
    // before this step began to listen.
    if (m_coreLevel && m_coreLevel->CurrentLevelName() == AwaitedLevel() && m_coreLevel->IsLoaded()) {
        *m_done = true;
        return;
    }
    // The handler captures this because it works out the awaited name anew for each loaded level.
    // The step therefore has to stay alive, at the same address, as long as the subscription does.
    m_disposables = EventManager::AsObservable<Event_OnLevelLoaded>().Subscribe(
        Owner::Run(), [this](const Event_OnLevelLoaded& loaded) {
            const Ref<CoreLevel> level = loaded.CoreLevel();
            if (level && level->CurrentLevelName() == AwaitedLevel()) *m_done = true;
        });
}

bool TAWaitForShopEventPurchaseAvailable::IsDone() const {
    // Without a manager the answer is false, so the step keeps waiting.
    return m_shopEventManager && ShopEventManager::HasPurchasableAvailable(m_shopEventManager->GetCurrentEvent());
}

bool TAWaitForWinStreakUnlocked::IsDone() const {
    return m_winStreak->Unlocked(false);
}

bool TAWaitForLevelReached::IsComplete() const {
    // True just while the player stands at exactly this level; one who is beyond it does not
    // count.
    return m_progress->CurrentSagaLevel() == Level;
}

void TAWaitForPreLevelExtraBirdAvailable::Inject(const Ref<MetaGameParameters>& parameters,
                                                 const Ref<CoreProgressBase>& progress,
                                                 const Ref<CoreLevelManager>& levels,
                                                 const Ref<PreLevelExtraBirdManager>& extraBird) {
    m_parameters = parameters;
    m_progress = progress;
    m_levels = levels;
    m_extraBird = extraBird;
}

bool TAWaitForPreLevelExtraBirdAvailable::IsDoneInternal() const {
    const PreLevelExtraBirdConfig* config = m_extraBird->Config();
    // With no config the unlock level is 0, so the level comparison does not hold back a player at
    // level 0 or above.
    const int unlockLevel = config ? config->UnlockLevel : 0;
    const int level = m_progress->CurrentSagaLevel();
    // The unlock level itself passes even if it is a tutorial level; later ones pass if they are
    // not. With unlock level 20 and the bird enabled, 19 fails, 20 passes, and 21 passes unless it
    // is a tutorial level.
    return level >= unlockLevel && m_extraBird->IsExtraBirdEnabled() &&
           (level == unlockLevel || !GameUtils::IsTutorialLevel(*m_levels, level));
}

namespace {

// Whether the player stands at a level from `from` to `upTo`, or to any after it for 0.
bool StandsWithin(const CoreProgressBase& progress, int from, int upTo) {
    const int level = progress.CurrentSagaLevel();
    // From 10 up to 15 lets 10 and 15 through and stops 16; from 10 with 0 lets in every level
    // from 10 on.
    return level >= from && (upTo == 0 || level <= upTo);
}

} // namespace

bool TAWaitForLimitedLives::IsComplete() const {
    // Holds while unlimited lives are running, even if the level fits.
    return StandsWithin(*m_progress, FromLevel, UpToLevel) && !m_lives->IsUnlimitedLivesEnabled();
}

bool TAWaitForUnreadGift::IsComplete() const {
    // The level test comes first, so the messages are not searched for a player outside the range.
    if (!StandsWithin(*m_progress, FromLevel, UpToLevel)) return false;
    return std::ranges::any_of(m_messages->SortedMessages(), [](const IPlayerCommController::MessagePtr& message) {
        // Null entries are skipped, and a message has to be both unread and carry rewards: an
        // unread one without rewards does not end the wait.
        return message && !message->read && message->HasRewards();
    });
}

bool TAWaitForSnippetAmountReached::IsComplete() const {
    // A player who already has more than Amount passes as well, unlike in the waits above that ask
    // for an exact level.
    return m_chapterManager->CurrentSnippetAmount() >= Amount;
}
