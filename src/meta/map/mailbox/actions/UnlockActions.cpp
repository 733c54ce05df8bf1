// The map's actions that introduce what the player's progress has unlocked.

#include "core/services/IUnlockableFeature.h"
#include "engine/reflect/Describe.h"
#include "meta/map/episode/UIEpisodeSceneHandler.h"
#include "meta/map/tutorials/IMapTutorials.h"
#include "meta/map/unlocks/UnlockBirdsManager.h"
#include "meta/map/unlocks/UnlockPowerUpManager.h"
#include "services/mailbox/MessageAction.h"

#include <array>

// Whether a bird is due decides only the lock. The check itself runs every time, and the action
// lasts until the manager calls back.
class BirdUnlockAction : public MessageAction {
    DESCRIBED(BirdUnlockAction, MessageAction)

    bool ShouldLockButtons() const override { return m_unlockBirdsManager->IsBirdUnlockDue(); }
    Observable<> Run() override {
        return RunUntilCalledBack([this](Delegate<> done) { m_unlockBirdsManager->CheckBirdUnlock(done); });
    }

    Inject<IUnlockBirdsManager> m_unlockBirdsManager;
};

DESCRIBE(BirdUnlockAction) {
    INJECTS(m_unlockBirdsManager);
}

// Reveals the pieces, episodes and chapters that have been earned.
class CheckChapterStatusAction : public MessageAction {
    DESCRIBED(CheckChapterStatusAction, MessageAction)

    bool ShouldLockButtons() const override { return m_uiEpisodeSceneHandler->HasActionsPending(); }
    // Started even when nothing is pending, since that question is asked only for the lock. The
    // handler's routine has to cope with having nothing to reveal.
    Observable<> Run() override { return RunTask(m_uiEpisodeSceneHandler->CheckChapterStatus()); }

    Inject<UIEpisodeSceneHandler> m_uiEpisodeSceneHandler;
};

DESCRIBE(CheckChapterStatusAction) {
    INJECTS(m_uiEpisodeSceneHandler);
}

// Locks the buttons only if there is a power-up to unlock, but runs the manager's routine in
// either case, for as long as that takes.
class CheckFreePowerUpsAction : public MessageAction {
    DESCRIBED(CheckFreePowerUpsAction, MessageAction)

    bool ShouldLockButtons() const override { return m_unlockPowerUpManager->HasUnlockablePowerUp(); }
    Observable<> Run() override { return RunTask(m_unlockPowerUpManager->CheckFreePowerUps()); }

    Inject<UnlockPowerUpManager> m_unlockPowerUpManager;
};

DESCRIBE(CheckFreePowerUpsAction) {
    INJECTS(m_unlockPowerUpManager);
}

// A feature is only asked when its turn has come, since one introduction may settle another.
class FeatureUnlockAction : public MessageAction {
    DESCRIBED(FeatureUnlockAction, MessageAction)

    static bool IsDue(const Ref<IUnlockableFeature>& feature) {
        // A feature stops being due once its popup counts as shown, which is what keeps it from
        // being introduced again in a later run.
        return feature->Unlocked() && !feature->UnlockPopupShown();
    }

    bool HasFeaturesToUnlock() const { return std::ranges::any_of(m_features, IsDue); }
    bool ShouldLockButtons() const override { return HasFeaturesToUnlock(); }
    // With no feature due, the action completes at once and no routine is started.
    Observable<> Run() override { return HasFeaturesToUnlock() ? RunTask(IntroduceFeatures()) : Streams::Just(); }

    Routine IntroduceFeatures() {
        for (const Ref<IUnlockableFeature>& feature : m_features) {
            // Asked again after the popup before it has finished. If A and B are both due at the
            // start and A's popup settles B, B is skipped. A feature that becomes due after its
            // place in the loop has passed waits for another run.
            if (IsDue(feature)) co_await feature->ShowUnlockPopup();
        }
    }

    // Introductions follow the order of this collection.
    InjectAll<IUnlockableFeature> m_features;
};

DESCRIBE(FeatureUnlockAction) {
    INJECTS(m_features);
}

// Goes through a fixed list of eight tutorial ids and starts those that are pending, each after
// the one before it has finished. Whether any of them is pending decides both the lock and whether
// a routine is started at all.
class TutorialCheckAction : public MessageAction {
    DESCRIBED(TutorialCheckAction, MessageAction)

    static constexpr const char* SUN_CHEST_TUTORIAL_ID = "TUTORIAL_SUN_CHEST_FTUE";
    static constexpr const char* SHOP_TUTORIAL_ID = "TUTORIAL_SHOP_FTUE";
    static constexpr const char* LIVES_TUTORIAL_ID = "TUTORIAL_LIVES_FTUE";
    static constexpr const char* CHAPTER_MENU_TUTORIAL_ID = "TUTORIAL_CHAPTER_MENU_FTUE";
    static constexpr const char* SHOP_EVENT_TUTORIAL_ID = "TUTORIAL_SHOP_EVENT_FTUE";
    static constexpr const char* BRISA_EVENT_TUTORIAL_ID = "TUTORIAL_BRISA_CHALLENGE_FTUE";
    static constexpr const char* TVT_EVENT_TUTORIAL_ID = "TUTORIAL_TVT_EVENT_FTUE";
    static constexpr const char* GIFT_TUTORIAL_ID = "TUTORIAL_GIFT_FTUE";

    // Sees only the ids in m_tutorialIds. A new tutorial needs an entry in that array and a larger
    // array size, not just a constant, or it will neither lock the buttons nor be started here.
    bool HasPendingTutorial() const {
        return std::ranges::any_of(m_tutorialIds,
                                   [this](const char* id) { return m_tutorialManager->HasPendingTutorial(id); });
    }
    bool ShouldLockButtons() const override { return HasPendingTutorial(); }
    Observable<> Run() override { return HasPendingTutorial() ? RunTask(RunPendingTutorials()) : Streams::Just(); }

    Routine RunPendingTutorials() {
        for (const char* id : m_tutorialIds) {
            // Asked again at each turn, since a tutorial that has just finished may have changed
            // what is pending. If only the gift and lives tutorials are pending, the gift one runs
            // first, then the lives one, and the other six are passed over.
            if (m_tutorialManager->HasPendingTutorial(id)) co_await m_tutorialManager->StartPendingTutorial(id);
        }
    }

    Inject<IMapTutorials> m_tutorialManager;
    // In the order in which they run.
    const std::array<const char*, 8> m_tutorialIds{
        SUN_CHEST_TUTORIAL_ID,    GIFT_TUTORIAL_ID,       SHOP_TUTORIAL_ID,        LIVES_TUTORIAL_ID,
        CHAPTER_MENU_TUTORIAL_ID, SHOP_EVENT_TUTORIAL_ID, BRISA_EVENT_TUTORIAL_ID, TVT_EVENT_TUTORIAL_ID};
};

DESCRIBE(TutorialCheckAction) {
    INJECTS(m_tutorialManager);
}
