/*
 * Holds a tutorial back by answering IsDone with false until some state of the game is met.
 * Control follows one of two patterns. Some steps keep a done flag, which IsDone merely reads and
 * which polling in OnUpdate or work begun in OnStart can set. The steps built on TutorialCondition
 * keep no flag and work out the answer whenever IsDone is asked. Managers arrive through Inject,
 * which therefore has to run before anything reads them. The behaviour classes at the end each
 * wrap one step type, and three of them also release the step's subscriptions when they are
 * destroyed.
 */
#pragma once

#include "tutorial/ITutorialActionDefinition.h"
#include "tutorial/TABehaviour.h"
#include "tutorial/TutorialTargetElement.h"

#include "config/items/ItemIds.h"
#include "core/util/references/AssetFields.h"
#include "engine/async/Subscription.h"

#include <memory>
#include <string>
#include <vector>

// Declarations are enough here, because the steps hold these types through Ref or a pointer and
// call nothing on them. An inline method that did call one would need its full header.
class Button;
class ChapterManager;
class CoreLevel;
class CoreLevelManager;
class CoreProgressBase;
class ILevelContentManager;
class IPlayerCommController;
class IntroManager;
class LifeManager;
class MetaGameParameters;
class PreLevelExtraBirdManager;
class ShopEventManager;
class TutorialTargetController;
class TypeInfo;
class UnlockPowerUpManager;
class WinStreakManager;

// Steps that hold their tutorial until a popup opens or closes, a button is pressed, or the player has come so far.
// A popup is named by its class; each kind tries the namespaces in its own order.

// One of the level's own popups: done once it is seen open or, when it waits to close, seen closed after that.
struct TAWaitForPopup : ITutorialActionDefinition {
    DESCRIBED(TAWaitForPopup)

    TAWaitForPopup() = default;
    TAWaitForPopup(std::string popup, bool waitToClose) : Popup(std::move(popup)), WaitToClose(waitToClose) {}

    std::string Id() const override { return "TAWaitForPopup - " + Popup; }
    bool IsDone() const override { return m_done; }
    void OnStart() override;
    void OnUpdate(float) override { Check(); }
    // Nothing has to be undone: the step polls for its popup and holds no subscription.
    void OnEnd() override {}
    // Not virtual, so the OnUpdate above runs this version even on a derived step. A derived step
    // with a Check of its own has to override OnUpdate as well.
    void Check();

    std::string Popup;
    bool WaitToClose = false;
    // Null until the class named by Popup has been looked up. The step points at the type
    // information and does not own it.
    const TypeInfo* m_type = nullptr;
    // Tells a popup that has closed from one that has not opened yet. With WaitToClose set and
    // frames that see it closed, open, closed, the first must not end the step and the third does.
    bool m_wasOpen = false;
    bool m_done = false;
};

// The same, on the game's popup host.
struct TAWaitForPopupHost : TAWaitForPopup {
    // Id is inherited, so this step also reports itself as "TAWaitForPopup - " and the popup's
    // name. The two kinds can't be told apart by their ids.
    DESCRIBED(TAWaitForPopupHost, TAWaitForPopup)
    using TAWaitForPopup::TAWaitForPopup;

    void OnStart() override;
    // Reads like the base's line but is needed: Check is hidden here, not overridden, and the
    // inherited OnUpdate would go on calling the base's Check.
    void OnUpdate(float) override { Check(); }
    void Check();
};

// The first of several popups that is seen open; from then on only that one is watched.
struct TAWaitForAnyPopupHost : ITutorialActionDefinition {
    DESCRIBED(TAWaitForAnyPopupHost)

    TAWaitForAnyPopupHost() = default;
    TAWaitForAnyPopupHost(std::vector<std::string> popups, bool waitToClose)
        : Popups(std::move(popups)), WaitToClose(waitToClose) {}

    // The id opens with the same words as that of the single popup step, so only the list of
    // popups sets it apart.
    std::string Id() const override { return "TAWaitForPopup - " + GetPopupTypes(); }
    bool IsDone() const override { return m_done; }
    void OnStart() override;
    void OnUpdate(float) override { Check(); }
    void OnEnd() override {}
    std::string GetPopupTypes() const;
    void Check();

    std::vector<std::string> Popups;
    bool WaitToClose = false;
    std::vector<const TypeInfo*> m_types;
    // Null while none of the popups has been seen open. If the step lists A, B and C and B opens
    // first, this points to B, and A opening later no longer matters.
    const TypeInfo* m_openType = nullptr;
    bool m_done = false;
};

// Until the seconds have passed, in real time, while none of the popups was open.
struct TAWaitForPopupWithTimeout : ITutorialActionDefinition {
    DESCRIBED(TAWaitForPopupWithTimeout)

    TAWaitForPopupWithTimeout() = default;
    // Takes whole seconds. The countdown itself runs in m_remaining, so the configured number
    // stays as it was given.
    TAWaitForPopupWithTimeout(std::vector<std::string> popups, int secondsToWait)
        : Popups(std::move(popups)), SecondsToWait(secondsToWait) {}

    std::string Id() const override;
    bool IsDone() const override { return m_done; }
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnEnd() override {}
    // Being const, it can neither move the countdown nor set m_done. Its callers have to act on
    // the answer.
    bool NoPopupsOpen() const;

    std::vector<std::string> Popups;
    int SecondsToWait = 0;
    std::vector<const TypeInfo*> m_types;
    // A float, since the time of a single frame is a fraction of a second and would be lost in a
    // whole number.
    float m_remaining = 0;
    bool m_done = false;
};

// Until none of the popups is open. Those that open later are watched too, on every frame.
struct TAWaitIfPopupOpen : ITutorialActionDefinition {
    DESCRIBED(TAWaitIfPopupOpen)

    std::string Id() const override;
    // Reads through the pointer without a check, so m_done must never be null. The member
    // initializer below gives every new step its own flag, set to false.
    bool IsDone() const override { return *m_done; }
    void OnStart() override;
    void OnUpdate(float) override;
    // Does the same as Dispose. Both may run on one step, first at its end and then when its
    // behaviour is destroyed; clearing an empty vector does nothing, so the order and the number
    // of calls don't matter.
    void OnEnd() override { m_disposables.clear(); }
    void Dispose() { m_disposables.clear(); }
    bool NoPopupsOpen() const;

    std::vector<std::string> m_popups;
    std::vector<const TypeInfo*> m_popupTypes;
    // The flag lives on the heap behind a shared pointer, so a callback can hold the flag itself
    // and set it without reaching into the step, even if the step has been destroyed by then.
    std::shared_ptr<bool> m_done = std::make_shared<bool>(false);
    // These belong to the step and must be let go of with it, by OnEnd or, when the step is
    // destroyed before it has ended, by Dispose.
    std::vector<Subscription> m_disposables;
};

// Until the button on the target is clicked; at once when there is none.
struct TAWaitForButtonClicked : ITutorialActionDefinitionWith<TutorialTargetController> {
    DESCRIBED(TAWaitForButtonClicked)

    std::string Id() const override { return "TAWaitForButtonClicked - " + Button.Name; }
    bool IsDone() const override { return *m_done; }
    void OnStart() override;
    // Nothing is polled. The flag has to be set from OnStart or from the listener it leaves
    // behind.
    void OnUpdate(float) override {}
    // The behaviour's OnDestroy disposes of the same listener again, so Dispose is called on a
    // listener that may be finished already or may not have been set.
    void OnEnd() override { m_listener.Dispose(); }
    // Only the target element is given the controller; the step keeps no reference of its own.
    void Inject(const Ref<TutorialTargetController>& controller) override { Button.Inject(controller); }

    // The field has the name of the Button class and hides it within this struct. Code in its
    // methods that means the type has to write "class Button" or "::Button".
    TutorialTargetElement Button;
    std::shared_ptr<bool> m_done = std::make_shared<bool>(false);
    Subscription m_listener;
};

// Until the play button leads to the first tutorial level: the first, or the second after the welcome chest.
struct TAWaitForPlayButtonTutorialLevel : ITutorialActionDefinitionWith<IntroManager, CoreProgressBase> {
    DESCRIBED(TAWaitForPlayButtonTutorialLevel)

    std::string Id() const override { return "TAWaitForPlayButtonTutorialLevel"; }
    bool IsDone() const override { return m_done; }
    void OnStart() override {}
    // Progress is polled through the two injected managers, so both must be there before the first
    // frame of the step.
    void OnUpdate(float) override;
    void OnEnd() override {}
    void Inject(const Ref<IntroManager>& intro, const Ref<CoreProgressBase>& progress) override;

    Ref<IntroManager> m_introManager;
    Ref<CoreProgressBase> m_progress;
    bool m_done = false;
};

// Until the current saga level stands to a level, by file or number: at it, or past it; or no longer so.
struct TAWaitForPlayerProgression : ITutorialActionDefinitionWith<CoreProgressBase, ILevelContentManager> {
    DESCRIBED(TAWaitForPlayerProgression)

    TAWaitForPlayerProgression() = default;
    // The name is read from the Level field, not from the parameter of similar name, which has
    // been moved from by then. This works because fields are initialized in the order of their
    // declaration, and Level is declared before m_levelName.
    TAWaitForPlayerProgression(TextAssetField level, int levelNumber, bool completed, bool isEqual)
        : Level(std::move(level)),
          LevelNumber(levelNumber),
          Completed(completed),
          IsEqual(isEqual),
          m_levelName(Level.FullName()) {}

    std::string Id() const override { return "TAWaitForPlayerProgression - " + Level.Name(); }
    bool IsDone() const override { return m_done; }
    // Works the name out again, because a step that was default constructed and had its fields
    // filled in afterwards never went through the constructor above. With no asset path the name
    // is empty, which leaves LevelNumber to identify the level.
    void OnStart() override { m_levelName = Level.AssetPath().empty() ? std::string() : Level.FullName(); }
    void OnUpdate(float) override;
    void OnEnd() override {}
    void Inject(const Ref<CoreProgressBase>& progress, const Ref<ILevelContentManager>& content) override;

    TextAssetField Level;
    int LevelNumber = 0;
    bool Completed = false;
    bool IsEqual = false;
    // Has to stay below Level in this list, since its initializer in the constructor reads Level.
    std::string m_levelName;
    Ref<CoreProgressBase> m_progress;
    Ref<ILevelContentManager> m_content;
    bool m_done = false;
};

// Chapter and episode counted from 1.
struct TAWaitForEpisode : TutorialCondition<ChapterManager> {
    DESCRIBED(TAWaitForEpisode)

    std::string Id() const override;
    // Asked afresh each time, with nothing remembered: the answer can turn back to false if the
    // player's position no longer fits.
    bool IsDone() const override { return IsComplete(); }
    void Inject(const Ref<ChapterManager>& chapters) override { m_chapterManager = chapters; }
    bool IsComplete() const;

    // Both start at 0, which is no chapter or episode in a count from 1, so a step meant for a
    // real episode has to set them.
    int Chapter = 0;
    int Episode = 0;
    Ref<ChapterManager> m_chapterManager;
};

// Until the current saga level is the one at which the power-up unlocks.
struct TAWaitForBoosterUnlockLevel : ITutorialActionDefinitionWith<UnlockPowerUpManager, CoreProgressBase> {
    DESCRIBED(TAWaitForBoosterUnlockLevel)

    TAWaitForBoosterUnlockLevel() = default;
    explicit TAWaitForBoosterUnlockLevel(PowerUpItemID boosterType) : BoosterType(boosterType) {}

    std::string Id() const override {
        return "TAWaitForBoosterUnlockLevel - " + InventoryUtils::ToStringCached(BoosterType);
    }
    // The flag is set while polling in OnUpdate, so a step that is asked before its first frame
    // still answers false.
    bool IsDone() const override { return m_done; }
    void OnStart() override {}
    void OnUpdate(float) override;
    void OnEnd() override {}
    void Inject(const Ref<UnlockPowerUpManager>& unlocks, const Ref<CoreProgressBase>& progress) override;

    PowerUpItemID BoosterType = PowerUpItemID::Undefined;
    Ref<UnlockPowerUpManager> m_unlocks;
    Ref<CoreProgressBase> m_progress;
    bool m_done = false;
};

// Until the level at which the power-up unlocks is loaded.
struct TAWaitForBoosterUnlockLevelToLoad
    : ITutorialActionDefinitionWith<CoreLevel, UnlockPowerUpManager, ILevelContentManager> {
    DESCRIBED(TAWaitForBoosterUnlockLevelToLoad)

    TAWaitForBoosterUnlockLevelToLoad() = default;
    explicit TAWaitForBoosterUnlockLevelToLoad(PowerUpItemID boosterType) : BoosterType(boosterType) {}

    std::string Id() const override {
        return "TAWaitForBoosterUnlockLevelToLoad - " + InventoryUtils::ToStringCached(BoosterType);
    }
    bool IsDone() const override { return *m_done; }
    void OnStart() override;
    // Unlike the step before, this one does no polling. Its flag can only change through what
    // OnStart does or subscribes to.
    void OnUpdate(float) override {}
    // The subscription outlives the end of the step. It is Dispose, called when the behaviour is
    // destroyed, that releases it.
    void OnEnd() override {}
    void Inject(const Ref<CoreLevel>& level, const Ref<UnlockPowerUpManager>& unlocks,
                const Ref<ILevelContentManager>& content) override;
    void Dispose() { m_disposables.Dispose(); }
    // Worked out on each call and not stored, so it follows the injected managers and BoosterType
    // as they are at that moment.
    std::string AwaitedLevel() const;

    PowerUpItemID BoosterType = PowerUpItemID::Undefined;
    Ref<CoreLevel> m_coreLevel;
    Ref<UnlockPowerUpManager> m_unlocks;
    Ref<ILevelContentManager> m_content;
    std::shared_ptr<bool> m_done = std::make_shared<bool>(false);
    Subscription m_disposables;
};

// Until the shop event's purse covers the cheapest reward not yet bought; never without a shop event.
struct TAWaitForShopEventPurchaseAvailable : TutorialCondition<ShopEventManager> {
    DESCRIBED(TAWaitForShopEventPurchaseAvailable)

    std::string Id() const override { return "TAWaitForShopEventPurchaseAvailbale"; }
    // No flag is kept, so a step that was done can be waiting again when the shop event's state
    // changes.
    bool IsDone() const override;
    void Inject(const Ref<ShopEventManager>& shop) override { m_shopEventManager = shop; }

    Ref<ShopEventManager> m_shopEventManager;
};

struct TAWaitForWinStreakUnlocked : TutorialCondition<WinStreakManager> {
    DESCRIBED(TAWaitForWinStreakUnlocked)

    std::string Id() const override { return "TAWaitForWinStreakUnlocked"; }
    // Looks at the manager each time it is asked; the step has no state besides that reference.
    bool IsDone() const override;
    void Inject(const Ref<WinStreakManager>& winStreak) override { m_winStreak = winStreak; }

    Ref<WinStreakManager> m_winStreak;
};

struct TAWaitForLevelReached : TutorialCondition<CoreProgressBase> {
    DESCRIBED(TAWaitForLevelReached)

    std::string Id() const override { return "TAWaitForLevelReached " + std::to_string(Level); }
    bool IsDone() const override { return IsComplete(); }
    void Inject(const Ref<CoreProgressBase>& progress) override { m_progress = progress; }
    bool IsComplete() const;

    // Part of the id as well: with 12 here the step calls itself "TAWaitForLevelReached 12".
    int Level = 0;
    Ref<CoreProgressBase> m_progress;
};

// Until the extra bird before a level can be had: from its unlock level on, on levels that are no tutorials.
struct TAWaitForPreLevelExtraBirdAvailable
    : TutorialCondition<MetaGameParameters, CoreProgressBase, CoreLevelManager, PreLevelExtraBirdManager> {
    DESCRIBED(TAWaitForPreLevelExtraBirdAvailable)

    std::string Id() const override { return "TAWaitForPreLevelExtraBirdAvailable"; }
    bool IsDone() const override { return IsDoneInternal(); }
    // The order of the parameters is that of the types in the base's list, and the behaviour class
    // below repeats it. A new dependency has to be added in all three places.
    void Inject(const Ref<MetaGameParameters>& parameters, const Ref<CoreProgressBase>& progress,
                const Ref<CoreLevelManager>& levels, const Ref<PreLevelExtraBirdManager>& extraBird) override;
    bool IsDoneInternal() const;

    Ref<MetaGameParameters> m_parameters;
    Ref<CoreProgressBase> m_progress;
    Ref<CoreLevelManager> m_levels;
    Ref<PreLevelExtraBirdManager> m_extraBird;
};

struct TAWaitForSnippetAmountReached : TutorialCondition<ChapterManager> {
    DESCRIBED(TAWaitForSnippetAmountReached)

    std::string Id() const override { return "TAWaitForSnippetAmountReached " + std::to_string(Amount); }
    bool IsDone() const override { return IsComplete(); }
    void Inject(const Ref<ChapterManager>& chapters) override { m_chapterManager = chapters; }
    bool IsComplete() const;

    int Amount = 0;
    Ref<ChapterManager> m_chapterManager;
};

// Until the player stands at a level from FromLevel to UpToLevel (0: any after it) and a lost level would cost a heart,
// as it does not while hearts are unlimited.
struct TAWaitForLimitedLives : TutorialCondition<CoreProgressBase, LifeManager> {
    // The id carries FromLevel only. Two steps that differ just in UpToLevel, say 20 to 25 and 20
    // to 30, have the same id.
    DESCRIBED(TAWaitForLimitedLives)

    std::string Id() const override { return "TAWaitForLimitedLives " + std::to_string(FromLevel); }
    bool IsDone() const override { return IsComplete(); }
    void Inject(const Ref<CoreProgressBase>& progress, const Ref<LifeManager>& lives) override {
        m_progress = progress;
        m_lives = lives;
    }
    bool IsComplete() const;

    int FromLevel = 0;
    // Left at 0 it sets no upper end: FromLevel 20 then admits 20, 21 and every level after, while
    // 25 here would stop at level 25.
    int UpToLevel = 0;
    Ref<CoreProgressBase> m_progress;
    Ref<LifeManager> m_lives;
};

// Until the player stands at a level from FromLevel to UpToLevel (0: any after it) while a gift waits unread in the
// inbox, which nothing else on the map announces but the gear's badge.
struct TAWaitForUnreadGift : TutorialCondition<CoreProgressBase, IPlayerCommController> {
    DESCRIBED(TAWaitForUnreadGift)

    std::string Id() const override { return "TAWaitForUnreadGift " + std::to_string(FromLevel); }
    bool IsDone() const override { return IsComplete(); }
    void Inject(const Ref<CoreProgressBase>& progress, const Ref<IPlayerCommController>& messages) override {
        m_progress = progress;
        m_messages = messages;
    }
    // Tests the level range and the inbox together on every call, so reading the gift makes the
    // condition false again.
    bool IsComplete() const;

    int FromLevel = 0;
    int UpToLevel = 0;
    Ref<CoreProgressBase> m_progress;
    Ref<IPlayerCommController> m_messages;
};

// These classes add no logic of their own. The template arguments after the step are its
// dependencies, in the order in which the step's Inject takes them.
class TAWaitForPopupBehaviour : public TABehaviourOf<TAWaitForPopup> {
    DESCRIBED(TAWaitForPopupBehaviour, TABehaviourOf<TAWaitForPopup>)
};
class TAWaitForPopupHostBehaviour : public TABehaviourOf<TAWaitForPopupHost> {
    DESCRIBED(TAWaitForPopupHostBehaviour, TABehaviourOf<TAWaitForPopupHost>)
};
class TAWaitForAnyPopupHostBehaviour : public TABehaviourOf<TAWaitForAnyPopupHost> {
    DESCRIBED(TAWaitForAnyPopupHostBehaviour, TABehaviourOf<TAWaitForAnyPopupHost>)
};
class TAWaitForPopupWithTimeoutBehaviour : public TABehaviourOf<TAWaitForPopupWithTimeout> {
    DESCRIBED(TAWaitForPopupWithTimeoutBehaviour, TABehaviourOf<TAWaitForPopupWithTimeout>)
};
// Destruction can come before the step's OnEnd, for instance when the scene goes away, so the
// subscriptions are dropped here too.
class TAWaitIfPopupOpenBehaviour : public TABehaviourOf<TAWaitIfPopupOpen> {
    DESCRIBED(TAWaitIfPopupOpenBehaviour, TABehaviourOf<TAWaitIfPopupOpen>)

    void OnDestroy() override { m_actionDef.Dispose(); }
};
// Disposes of the click listener on destruction, for a step whose button was never clicked.
class TAWaitForButtonClickedBehaviour : public TABehaviourOf<TAWaitForButtonClicked, TutorialTargetController> {
    DESCRIBED(TAWaitForButtonClickedBehaviour, TABehaviourOf<TAWaitForButtonClicked, TutorialTargetController>)

    void OnDestroy() override { m_actionDef.m_listener.Dispose(); }
};
class TAWaitForPlayButtonTutorialLevelBehaviour
    : public TABehaviourOf<TAWaitForPlayButtonTutorialLevel, IntroManager, CoreProgressBase> {
    DESCRIBED(TAWaitForPlayButtonTutorialLevelBehaviour,
              TABehaviourOf<TAWaitForPlayButtonTutorialLevel, IntroManager, CoreProgressBase>)
};
class TAWaitForPlayerProgressionBehaviour
    : public TABehaviourOf<TAWaitForPlayerProgression, CoreProgressBase, ILevelContentManager> {
    DESCRIBED(TAWaitForPlayerProgressionBehaviour,
              TABehaviourOf<TAWaitForPlayerProgression, CoreProgressBase, ILevelContentManager>)
};
class TAWaitForEpisodeBehaviour : public TABehaviourOf<TAWaitForEpisode, ChapterManager> {
    DESCRIBED(TAWaitForEpisodeBehaviour, TABehaviourOf<TAWaitForEpisode, ChapterManager>)
};
class TAWaitForBoosterUnlockLevelBehaviour
    : public TABehaviourOf<TAWaitForBoosterUnlockLevel, UnlockPowerUpManager, CoreProgressBase> {
    DESCRIBED(TAWaitForBoosterUnlockLevelBehaviour,
              TABehaviourOf<TAWaitForBoosterUnlockLevel, UnlockPowerUpManager, CoreProgressBase>)
};
// The only place that releases this step's subscription, as its OnEnd is empty. Without the
// override it would last until the step itself is gone.
class TAWaitForBoosterUnlockLevelToLoadBehaviour
    : public TABehaviourOf<TAWaitForBoosterUnlockLevelToLoad, CoreLevel, UnlockPowerUpManager, ILevelContentManager> {
    DESCRIBED(TAWaitForBoosterUnlockLevelToLoadBehaviour,
              TABehaviourOf<TAWaitForBoosterUnlockLevelToLoad, CoreLevel, UnlockPowerUpManager, ILevelContentManager>)

    void OnDestroy() override { m_actionDef.Dispose(); }
};
class TAWaitForShopEventPurchaseAvailableTutorialBehaviour
    : public TABehaviourOf<TAWaitForShopEventPurchaseAvailable, ShopEventManager> {
    DESCRIBED(TAWaitForShopEventPurchaseAvailableTutorialBehaviour,
              TABehaviourOf<TAWaitForShopEventPurchaseAvailable, ShopEventManager>)
};
class TAWaitForWinStreakUnlockedBehaviour : public TABehaviourOf<TAWaitForWinStreakUnlocked, WinStreakManager> {
    DESCRIBED(TAWaitForWinStreakUnlockedBehaviour, TABehaviourOf<TAWaitForWinStreakUnlocked, WinStreakManager>)
};
class TAWaitForLevelReachedBehaviour : public TABehaviourOf<TAWaitForLevelReached, CoreProgressBase> {
    DESCRIBED(TAWaitForLevelReachedBehaviour, TABehaviourOf<TAWaitForLevelReached, CoreProgressBase>)
};
class TAWaitForPreLevelExtraBirdAvailableBehaviour
    : public TABehaviourOf<TAWaitForPreLevelExtraBirdAvailable, MetaGameParameters, CoreProgressBase, CoreLevelManager,
                           PreLevelExtraBirdManager> {
    DESCRIBED(TAWaitForPreLevelExtraBirdAvailableBehaviour,
              TABehaviourOf<TAWaitForPreLevelExtraBirdAvailable, MetaGameParameters, CoreProgressBase, CoreLevelManager,
                            PreLevelExtraBirdManager>)
};
class TAWaitForSnippetAmountReachedBehaviour : public TABehaviourOf<TAWaitForSnippetAmountReached, ChapterManager> {
    DESCRIBED(TAWaitForSnippetAmountReachedBehaviour, TABehaviourOf<TAWaitForSnippetAmountReached, ChapterManager>)
};
class TAWaitForLimitedLivesBehaviour : public TABehaviourOf<TAWaitForLimitedLives, CoreProgressBase, LifeManager> {
    DESCRIBED(TAWaitForLimitedLivesBehaviour, TABehaviourOf<TAWaitForLimitedLives, CoreProgressBase, LifeManager>)
};
class TAWaitForUnreadGiftBehaviour
    : public TABehaviourOf<TAWaitForUnreadGift, CoreProgressBase, IPlayerCommController> {
    DESCRIBED(TAWaitForUnreadGiftBehaviour, TABehaviourOf<TAWaitForUnreadGift, CoreProgressBase, IPlayerCommController>)
};
