/*
 * Plays new progress on the map as coroutines. A snippet unlock reveals pieces on the page already
 * there, while episode and chapter unlocks replace m_episodeScene through CreateScene under a
 * transition. A sequence hides the menu with Event_MenuToggle(false), waits for its popup to
 * close, changes the map and ends in FinishSequence, which must be reached for the menu to come
 * back. Effects spawned on the way gather in m_effects until then. Bubbles are hidden while a new
 * page is brought in, and grow back once the player can see it.
 */
#include "backend/profile/CoreProgressBase.h"
#include "config/parameters/ChapterConfig.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/AudioEvents.h"
#include "core/events/records/MapEvents.h"
#include "core/util/scene/LevelFactories.h"
#include "core/util/scene/TransformExtensions.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/intro/IntroManager.h"
#include "engine/async/Observable.h"
#include "engine/async/Streams.h"
#include "engine/async/Task.h"
#include "engine/async/Tween.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "meta/map/chapters/ChapterManager.h"
#include "meta/map/episode/BezierPathPoints.h"
#include "meta/map/episode/SnippetRevealConfig.h"
#include "meta/map/episode/TransitionEffects.h"
#include "meta/map/episode/UIEpisodeSceneHandler.h"
#include "meta/map/episode/UISnippet.h"
#include "meta/map/episode/UISnippetBubble.h"
#include "meta/map/menu/ChapterMenuPopup.h"
#include "meta/map/reveals/ChapterCompletePopup.h"
#include "meta/map/reveals/ChapterIntroPopup.h"
#include "meta/map/reveals/RevealPopups.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/popups/FloatingRewardManager.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupHost.h"

#include <algorithm>
#include <optional>

// The sequences with which the UIEpisodeSceneHandler shows new progress.

using namespace Kestrom::UI;

namespace {

// Counted from the end of a sequence, so that the last particles can play out while the menu is
// already back.
constexpr float EffectLingerSeconds = 5;

void Post(const std::string& sound) {
    AudioWrapper::Instance().PostEvent(sound);
}

} // namespace

Routine UIEpisodeSceneHandler::HandleSnippetUnlock(int current, bool isPastCap) {
    // Without a config the routine leaves before the menu is hidden, so there is nothing to
    // restore.
    const std::optional<SnippetConfig> config = m_chapterManager->GetSnippetConfigBySnippetAmount(current);
    if (!config) co_return;
    EventManager::Send(Event_MenuToggle(false));
    ShowSkippedSnippets(current);
    const Ref<RewardObjectFloater> moon = co_await ShowSnippetRevealPopup();

    // Kept in a local, because the event sent next announces the end of the welcome flow, while
    // the choice of id below still depends on the answer.
    const bool isWelcome = m_introManager->WelcomeStarChestFlowActive();
    if (isWelcome) EventManager::Send(SimpleEvent::WelcomeChestFlowDone);
    const std::string viewId = isWelcome ? WELCOME_CHEST_SNIPPET : config->viewId;
    // An empty bubble covers two cases, bubbles switched off and no bubble with this id. Both send
    // the moon to the first snippet of the group instead.
    const Ref<UISnippetBubble> bubble = SnippetBubblesEnabled() ? FindBubble(viewId) : Ref<UISnippetBubble>();
    std::vector<Ref<UISnippet>> group = m_snippets;
    std::erase_if(group, [&viewId](const Ref<UISnippet>& snippet) { return snippet->Id() != viewId; });
    // Orders 2, 0, 1 are revealed as 0, 1, 2, and equal orders keep their places from m_snippets.
    // The front of the sorted group is the one that counts as first below, and the one a moon
    // without a bubble flies to.
    std::ranges::stable_sort(group, {}, [](const Ref<UISnippet>& snippet) { return snippet->Order(); });

    // With nothing of it on the map, the moon goes to the middle of the world.
    const Vector2 target = bubble          ? bubble->GetTransform()->Position2D()
                           : group.empty() ? Vector2(0)
                                           : group.front()->GetTransform()->Position2D();
    Post("ui_meta_progress_moon_token_fly");
    co_await moon->FlyTo({target, 0});
    if (bubble) co_await BurstBubble(bubble);
    for (const Ref<UISnippet>& snippet : group) {
        co_await RevealSnippet(snippet, snippet == group.front());
    }
    co_await FinishSequence();
    // Has to stay behind ShowSkippedSnippets, which counts from the stored amount: with current
    // stored beforehand, its loop would find nothing to show.
    if (isPastCap) SetLastSnippetAmount(current);
}

void UIEpisodeSceneHandler::ShowSkippedSnippets(int current) {
    // Both ends are left out. With 3 stored and a current of 6, the amounts 4 and 5 are shown here
    // and 6 is left to the caller; with 5 stored, the loop does not run.
    for (int amount = LastSnippetAmount() + 1; amount < current; ++amount) {
        // An amount without a config falls back to a default SnippetConfig, so the loop carries on
        // with the next amount.
        const std::string id =
            m_chapterManager->GetSnippetConfigBySnippetAmount(amount).value_or(SnippetConfig()).viewId;
        // Runs through the whole list, since several snippets may share one id.
        for (const Ref<UISnippet>& snippet : m_snippets) {
            if (snippet->Id() == id) snippet->GetSceneObject()->SetActive(true);
        }
        if (const Ref<UISnippetBubble> bubble = FindBubble(id)) bubble->GetSceneObject()->SetActive(false);
    }
}

Task<Ref<RewardObjectFloater>> UIEpisodeSceneHandler::ShowSnippetRevealPopup() {
    const Ref<SnippetRevealPopup> popup = PopupHost::Show<SnippetRevealPopup>();
    // Taken while the popup has just been created. After the wait for its appearance it may be
    // gone, hence the check before SetFloater, but this stream can still be awaited.
    const Observable<> closed = popup->OnCloseAsObservable();
    co_await popup->OnAppearedAsObservable().First();
    const Ref<RewardObjectFloater> moon = CreateRevealFloater();
    if (popup) popup->SetFloater(moon->GetTransform());
    co_await closed;
    co_return moon;
}

// The moon is spawned in a container of PopupHost and not in the popup, because its flight over
// the map begins only after the popup has closed.
Ref<RewardObjectFloater> UIEpisodeSceneHandler::CreateRevealFloater() const {
    return RewardObjectFloater::Spawn(m_revealFlyerTemplate, PopupHost::BackgroundFloaterContainer(),
                                      m_revealFlyerOrigin->Position(), *m_sceneObjectFactory);
}

Routine UIEpisodeSceneHandler::BurstBubble(Ref<UISnippetBubble> bubble) {
    const SnippetRevealConfig::BubbleExplosionStep& burst = m_snippetRevealConfig->BubbleExplosion;
    Post("ui_meta_progress_moon_token_burst");
    // SpawnEffect hangs the particles on the scene and not on the bubble, so switching the bubble
    // off does not cut them short.
    SpawnEffect(burst.particles, bubble->GetTransform()->Position());
    Tween::Scale(bubble, burst.finalScale, burst.disappearAnimationTime).Ease(burst.easeType).OnComplete([bubble] {
        bubble->GetSceneObject()->SetActive(false);
    });
    // The shrinking is not awaited; both times run from the same moment. With an animation time of
    // 0.5 and a delay of 0.2, the first snippet's reveal starts while the bubble still has 0.3
    // seconds to shrink.
    co_await RealSeconds(burst.disappearAnimationDelay);
}

Routine UIEpisodeSceneHandler::RevealSnippet(Ref<UISnippet> snippet, bool isFirst) {
    // The particles burst on the snippet itself unless a trail runs, in which case the end of its
    // path takes over. With bubbles on, the first snippet gets a trail too, as the moon ended at
    // the bubble.
    Vector3 place = snippet->GetTransform()->Position();
    // Without bubbles, the moon has flown to the first snippet itself.
    if (const Ref<BezierPathPoints> path = snippet->Path(); path && (SnippetBubblesEnabled() || !isFirst)) {
        Post("ui_meta_progress_story_snippet_prereveal");
        co_await path->AnimateTrailMove(
            SpawnEffect(m_snippetRevealConfig->TrailMove.trailObjectTemplate, path->GetTransform()->Position()));
        place = path->LastPoint();
    }
    // Comes after the awaited trail, so the piece appears when the trail has arrived and not
    // before.
    snippet->GetSceneObject()->SetActive(true);
    EventManager::Send(Event_PlayStinger("None", "meta_progress_story_snippet_reveal", isFirst, true, 0));
    SpawnEffect(m_snippetRevealConfig->Reveal.particles, place);
    co_await snippet->PlayRevealAnimation(m_snippetRevealConfig->Reveal.animation);
}

// The effect becomes a child of the current page and disappears with it if the page is destroyed,
// so entries of m_effects can be empty by the time FinishSequence reads them.
Ref<SceneObject> UIEpisodeSceneHandler::SpawnEffect(const SceneObject* original, Vector3 position) {
    return m_effects.emplace_back(Instantiate(original, position, 0, m_episodeScene->GetTransform()));
}

Routine UIEpisodeSceneHandler::HandleEpisodeUnlock(int current) {
    EventManager::Send(Event_MenuToggle(false));
    co_await PopupHost::Show<EpisodeRevealPopup>()->OnCloseAsObservable();

    m_transitionEffects->SetActive(true);
    m_transitionEffects->SetCoverAsBackground();
    // Init is given the old page, so it must finish before that page is destroyed. CreateScene
    // then provides the new one.
    co_await m_transitionEffects->Init(m_episodeScene);
    Destroy(m_episodeScene);
    co_await CreateScene(current);
    // Taken from the new page before the transition uncovers it, so its bubbles stay out of sight
    // until AnimateVisibleBubbles.
    const Bubbles bubbles = HideBubbles();

    EventManager::Send(Event_PlayStoryTransition("episode", true, true, true, true, false));
    co_await m_transitionEffects->Animate();
    m_transitionEffects->SetActive(false);
    co_await AnimateVisibleBubbles(bubbles);
    co_await FinishSequence();
}

Routine UIEpisodeSceneHandler::HandleChapterUnlock(int current) {
    EventManager::Send(Event_MenuToggle(false));
    // Shared, because the routine started below runs on its own and may outlast this one. It fills
    // the list, and the title card's callback sets the flag.
    auto bubbles = std::make_shared<Bubbles>();
    auto isTitleClosed = std::make_shared<bool>(false);
    // The transition plays on under the title card; the map waits only for the card.
    HandleChapterUnlockInternal(
        current, [isTitleClosed] { *isTitleClosed = true; }, bubbles)
        .Start(this);
    co_await Until([isTitleClosed] { return *isTitleClosed; });
    // The list is complete by now: it is filled before the title card is even opened, and the flag
    // is set only when that card closes.
    co_await AnimateVisibleBubbles(*bubbles);
    co_await FinishSequence();
}

Routine UIEpisodeSceneHandler::HandleChapterUnlockInternal(int current, std::function<void()> onComplete,
                                                           std::shared_ptr<Bubbles> bubbles) {
    co_await PopupHost::Show<ChapterRevealPopup>()->OnCloseAsObservable();
    // The key stays where it lands, for the chapter menu to take.
    const Vector3 center(m_transitionEffectPosition->Position2D(), 0);
    const auto key =
        RewardObjectFloater::Spawn(m_chapterFlyerTemplate, PopupHost::FloatingRewardContainer()->GetTransform(),
                                   m_revealFlyerOrigin->Position(), *m_sceneObjectFactory);
    co_await key->FlyTo(center, false);

    m_transitionEffects->SetActive(true);
    co_await m_transitionEffects->Init(m_episodeScene);
    m_transitionEffects->SetCoverAsForeground();
    m_transitionEffects->SetWorldStartPosition(center);
    // A separate reference to the old map, since CreateScene gives m_episodeScene to the new one
    // and the old one is destroyed only after the transition.
    const Ref<SceneObject> previousMap = m_episodeScene;
    // Built out of sight, under the picture of the old one that the transition holds.
    previousMap->SetActive(false);
    // Stored before the rest of the sequence plays, so an interruption from here on does not leave
    // the old amount behind.
    SetLastSnippetAmount(current);
    co_await CreateScene(current);
    *bubbles = HideBubbles();

    const Ref<ChapterIntroPopup> title = ShowChapterUnlockPopups(current);
    // Subscribed directly after the popups are shown, with no wait between, so the closing cannot
    // be missed. HandleChapterUnlock waits on this callback and would otherwise never go on.
    title->OnCloseAsObservable().Subscribe(this, std::move(onComplete));
    Post("ui_meta_progress_story_chaptermenu_transition");
    co_await m_transitionEffects->Animate();
    m_transitionEffects->SetActive(false);
    if (previousMap) Destroy(previousMap);
}

Routine UIEpisodeSceneHandler::HandleChapterUnlockReachedMaxSagaLevel(int previous) {
    const int current = m_chapterManager->CurrentSnippetAmount();
    const ChapterConfig* chapter =
        m_chapterManager->GetChapterConfig(m_chapterManager->GetChapterIndexBySnippetAmount(current));
    const bool isConfigured =
        chapter && chapter->GetEpisodeConfig(m_chapterManager->GetEpisodeIndexBySnippetAmount(current));
    // Both conditions are needed to stop here. An amount that has not grown still goes on to
    // HandleChapterUnlock, and so does any amount whose chapter and episode are configured.
    // Returning at this point leaves the menu untouched, as only HandleChapterUnlock hides it.
    if (current > previous && !isConfigured) {
        // Past the chapters there is no map to open: the key that the last chest sent off has nowhere to go.
        TransformExtensions::DestroyChildren(PopupHost::FloatingRewardContainer()->GetTransform());
        co_return;
    }
    co_await HandleChapterUnlock(current);
}

// Stays on the page that is there: no scene is built and no transition runs, so only the pieces
// skipped on the way are added before the popup.
Routine UIEpisodeSceneHandler::HandleSagaComplete(int current) {
    EventManager::Send(Event_MenuToggle(false));
    ShowSkippedSnippets(current);
    // The last chest's key has no lock to fly to.
    TransformExtensions::DestroyChildren(PopupHost::FloatingRewardContainer()->GetTransform());
    co_await PopupHost::Show<ChapterCompletePopup>()->OnCloseAsObservable();
    co_await FinishSequence();
}

Ref<ChapterIntroPopup> UIEpisodeSceneHandler::ShowChapterUnlockPopups(int current) {
    // Chapter indices count from zero, so index 2 is announced as chapter 3.
    const auto title = PopupHost::Show<ChapterIntroPopup>(
        {{"chapterNumber", m_chapterManager->GetChapterIndexBySnippetAmount(current) + 1}});
    // The menu starts from the state before the last win, and plays the unlock itself.
    const auto menu = PopupHost::Show<ChapterMenuPopup>();
    menu->SetInputBlockerEnabled(true);
    // With a current amount of 12 and a saga level of 50, the menu gets the chapter of amount 11,
    // the amount 11 and the level 48.
    menu->SetData(m_chapterManager->GetChapterIndexBySnippetAmount(current - 1), current - 1,
                  m_coreProgress->CurrentSagaLevel() - 2, m_chapterManager->GetChaptersAmountAvailable(), true, false);
    // Bound to the title and not to the handler, since the callback acts on the title alone.
    menu->OnStartDisappearAsObservable().Delay(Seconds(m_chapterIntroDelay)).Subscribe(title, [title] {
        title->PlayTransition();
    });
    return title;
}

// Gives back a filtered copy and leaves m_snippetBubbles as it is. Bubbles that were already
// inactive are not in the copy, so AnimateVisibleBubbles does not bring back those of snippets
// already earned.
UIEpisodeSceneHandler::Bubbles UIEpisodeSceneHandler::HideBubbles() {
    Bubbles visible = m_snippetBubbles;
    std::erase_if(visible,
                  [](const Ref<UISnippetBubble>& bubble) { return !bubble || !bubble->GetSceneObject()->IsActive(); });
    for (const Ref<UISnippetBubble>& bubble : visible) {
        bubble->GetSceneObject()->SetActive(false);
    }
    return visible;
}

Routine UIEpisodeSceneHandler::AnimateVisibleBubbles(Bubbles bubbles) {
    const SnippetRevealConfig::BubbleAnimationConfig& popIn = m_snippetRevealConfig->BubbleAnimation;
    std::vector<Observable<>> growing;
    for (const Ref<UISnippetBubble>& bubble : bubbles) {
        bubble->GetSceneObject()->SetActive(true);
        // Set to nothing at once, or a bubble waiting for its turn would stand there at full size.
        bubble->GetTransform()->SetLocalScale(Vector3(0));
        // The number of tweens so far serves as the index. With a delay of 0.1 and a duration of
        // 0.3, three bubbles start at 0, 0.1 and 0.2, and the wait below ends after 0.5 seconds.
        const float delay = popIn.delay * static_cast<float>(growing.size());
        growing.push_back(Tween::Scale(bubble, 1, popIn.duration).Delay(delay).Ease(popIn.easeType).AsObservable());
    }
    co_await Streams::WhenAll(growing);
}

Routine UIEpisodeSceneHandler::FinishSequence() {
    // Fractions are dropped: 1.9 waits one second, and 0.8 does not wait.
    co_await Seconds(std::trunc(m_showMenuDelay));
    AudioWrapper::Instance().SetState("Popup", "None");
    // The list is emptied before the loop, so a sequence that follows starts with none of these
    // effects.
    for (const Ref<SceneObject>& effect : std::exchange(m_effects, {})) {
        if (effect) Destroy(effect, EffectLingerSeconds);
    }
    // Sent before the second pause, so the menu is back while the next check still waits.
    // UIMoonCount also counts again on this event.
    EventManager::Send(Event_MenuToggle(true));
    co_await Seconds(std::trunc(m_postShowMenuDelay));
    co_await HandleCompleteCheckChapterStatus();
}
