/*
 * Builds a strip of pages, keeps their scale, tint, dots and background in step with the scroll,
 * and can play a scripted unlock or a scroll to the first page. SetData has to come before
 * OnStart, which builds the pages from the stored progress. From then on OnScrolled restyles the
 * pages and moves the background fade, while OnPageChanged sets the dots and tells each page
 * whether it is in view. Page and chapter indices differ by m_firstChapterPage, so code that goes
 * from one to the other has to convert. Both scripted routines are kept in m_sequence, which Close
 * stops.
 */
#include "meta/map/menu/ChapterMenuPopup.h"

#include "config/parameters/ChapterConfig.h"
#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/services/IAddressableCache.h"
#include "core/util/scene/LevelFactories.h"
#include "core/util/scene/TransformExtensions.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/intro/IntroManager.h"
#include "engine/animation/animator/Animator.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/scrolling/PageSnap.h"
#include "engine/ui/scrolling/ScrollOcclusion.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "meta/events/endgame/EndGameEventManager.h"
#include "meta/map/chapters/ChapterManager.h"
#include "meta/map/menu/UIChapterItem.h"
#include "meta/map/tutorials/IMapTutorials.h"
#include "ui/localization/ILocalizer.h"
#include "ui/popups/FloatingRewardManager.h"
#include "ui/popups/PopupHost.h"

#include <algorithm>

namespace {

constexpr double PauseSeconds = 0.3;
// In pages.
constexpr float RestingDistance = 0.01f;

} // namespace

DESCRIBE(ChapterMenuPopup) {
    FIELDS(m_scrollRectOcclusion, m_contentRoot, m_chapterTemplate, m_comingSoon, m_brisasChallenge, m_introComic,
           m_brisasChallengeBackground, m_comingSoonBackground, m_introComicBackground, m_scrollRect, m_scrollSnap,
           m_pageIndicatorTemplate, m_pageIndicatorRoot, m_background1, m_background2, m_infoTooltip, m_inputBlocker);
    FIELDS(m_scaleCurve, m_colorCurve, m_fadeCurve, m_inactiveColor, m_UnlockConfetti, m_confettiParent, m_raysAnimator,
           m_autoCloseDelay, m_flyerTemplate, m_flyerPosition, m_flyerPositionCurve, m_flyerScalingCurve,
           m_flyerCurveAmount, m_flyerSpeedX, m_flyerSpeedY, m_unlockOverrideDisappearAnimName);
    INJECTS(m_sceneObjectFactory, m_chapterManager, m_endGameEventManager, m_introManager, m_tutorialManager,
            m_addressableCache, m_localizer);
    METHODS(ToggleInfo);
}

void ChapterMenuPopup::SetData(int chapterIndex, int snippetAmount, int starAmount, int chapterAmount, bool unlockMode,
                               bool videoMode) {
    m_chapterIndex = std::max(chapterIndex, 0);
    m_currentSnippetAmount = snippetAmount;
    m_currentStarAmount = starAmount;
    // Capped, so that InitChapters asks for no chapter config past the last one.
    m_chaptersAmount = std::min(chapterAmount, m_chapterManager->ChaptersAmount());
    m_unlockMode = unlockMode;
    m_videoMode = videoMode;
}

void ChapterMenuPopup::SetInputBlockerEnabled(bool enabled) {
    m_inputBlocker->SetActive(enabled);
}

// The scroll view and the snap are both told; the snap's flag has the opposite sense.
void ChapterMenuPopup::SetScrollEnabled(bool enabled) {
    m_scrollRect->SetHorizontal(enabled);
    m_scrollSnap->SetDragLocked(!enabled);
}

void ChapterMenuPopup::Close() {
    if (IsClosing()) return;
    // A menu closed halfway through an unlock or the scroll to the intro must not go on with it.
    m_sequence.Stop();
    // A key that has not reached its lock would hang over the map for ever.
    if (m_unlockMode) TransformExtensions::DestroyChildren(PopupHost::FloatingRewardContainer()->GetTransform());
    m_raysAnimator->SetTrigger("Stop");
    EventManager::Send(Event_UIAudio_Button("back"));
    Super::Close();
}

void ChapterMenuPopup::OnStart() {
    m_fader = BackgroundFader(m_background1, m_background2);
    EventManager::Send(Event_UIAudio_Button("open"));
    // Set before ArrangePages, which lays the pages out in this direction.
    m_scrollSnap->SetRightToLeft(m_localizer->IsArabic());
    InitChapters();
    PreloadEarlierChapters();

    // InitChapters has set m_firstChapterPage by now: with an intro page, chapter 2 is page 3.
    m_viewIndex = ChapterIndexToDioramaIndex(m_chapterIndex);
    m_scrollSnap->ArrangePages();
    m_scrollSnap->JumpToPage(m_viewIndex);
    // The handlers are added after the jump and then called by hand, once everything they read is
    // ready. InitFade has to come before OnScrolled, because UpdateFade compares the new position
    // with m_fadePosition.
    m_scrollSnap->PageChanged().Add(this, &ChapterMenuPopup::OnPageChanged);
    m_scrollRect->ValueChanged().Add(this, &ChapterMenuPopup::OnScrolled);
    OnPageChanged(m_scrollSnap->CurrentPage());
    InitFade();
    OnScrolled();
    m_scrollRectOcclusion->Init();

    if (m_unlockMode) m_sequence = StartRoutine(UnlockRoutine());
    // Without an intro page, page 0 would be a chapter, and there would be nothing to scroll back
    // to.
    if (m_videoMode && m_firstChapterPage > 0) m_sequence = StartRoutine(VideoSequence());
    if (m_tutorialManager->HasPendingTutorial("TUTORIAL_CHAPTER_MENU_FTUE")) SetScrollEnabled(false);
}

void ChapterMenuPopup::ToggleInfo() {
    m_infoTooltip->SetActive(!m_infoTooltip->IsActive());
}

void ChapterMenuPopup::InitChapters() {
    if (m_introManager->IntroEnabled()) {
        m_introDiorama = AddPage(m_introComic);
        m_introDiorama->SetLevelToTooltip(1);
    }
    // Taken after the intro has been added and before any chapter: 1 with an intro, otherwise 0.
    m_firstChapterPage = static_cast<int>(m_spawnedChapters.size());
    for (int index = 0; index < m_chaptersAmount; ++index) {
        AddPage(m_chapterTemplate)
            ->Init(index, *m_chapterManager->GetChapterConfig(index), m_currentSnippetAmount, m_currentStarAmount);
    }
    // These two must stay last and in this order, since PageIndexToBackground tells them apart by
    // position.
    AddPage(m_brisasChallenge)->SetLevelToTooltip(m_endGameEventManager->GetLevelRequirement());
    m_comingSoonDiorama = AddPage(m_comingSoon);
}

// With an intro and five chapters there are eight pages: 0 is the intro, 1 to 5 are chapters, 6 is
// the end-game event and 7 is the coming soon. Chapters are tested first, so the last line only
// has to tell the two at the end apart.
Ref<Sprite> ChapterMenuPopup::PageIndexToBackground(int page) const {
    if (const int chapter = DioramaIndexToChapterIndex(page); chapter >= 0)
        return m_chapterManager->GetChapterBackgroundImage(m_chapterManager->GetChapterConfig(chapter));
    if (m_introDiorama && page == 0) return m_introComicBackground;
    return page == std::ssize(m_spawnedChapters) - 1 ? m_comingSoonBackground : m_brisasChallengeBackground;
}

Ref<UIChapterItem> ChapterMenuPopup::AddPage(const SceneObject* original) {
    const Ref<UIChapterItem> item = m_sceneObjectFactory->Create(original, m_contentRoot->Position(), 0, m_contentRoot)
                                        ->GetComponent<UIChapterItem>();
    // The row of dots reads from the right by itself in Arabic, as the pages do.
    Transform* dot = Instantiate(m_pageIndicatorTemplate, m_pageIndicatorRoot)->GetTransform();
    // Item and dot are added together, so one index serves both lists; OnPageChanged relies on it.
    m_spawnedChapters.push_back(item);
    m_pageIndicators.push_back(dot->Child(0)->GetSceneObject());
    return item;
}

// ChapterBrowserPopup loads these same references with the same release rule, so the pictures of
// earlier chapters can be on their way before the player opens it.
void ChapterMenuPopup::PreloadEarlierChapters() const {
    for (int index = 0; index < m_chapterManager->CurrentChapterIndex(); ++index) {
        for (const EpisodeConfig& episode : m_chapterManager->GetChapterConfig(index)->episodes) {
            m_addressableCache->Preload(m_chapterManager->GetEpisodeTemplate(episode), AutoRelease::WhenEnteringLevel);
        }
    }
}

void ChapterMenuPopup::OnScrolled() {
    const float position = m_scrollSnap->ScrollPosition();
    for (int page = 0; page < std::ssize(m_spawnedChapters); ++page) {
        // The page in view gets 0.5, the one before it 0 and the one after it 1; pages further off
        // are clamped to those ends. Halfway between, at position 2.5, page 2 gets 0.25 and page 3
        // gets 0.75.
        const float place = Math::Clamp01((static_cast<float>(page) - position) / 2 + 0.5f);
        m_spawnedChapters[page]->ScalingContainer()->SetLocalScale(Vector3(m_scaleCurve.Evaluate(place)));
        m_spawnedChapters[page]->Tint(m_inactiveColor, m_colorCurve.Evaluate(place));
    }
    UpdateFade(position);
}

void ChapterMenuPopup::InitFade() {
    m_fadePosition = static_cast<float>(m_viewIndex);
    m_fadePage = m_viewIndex;
    // No page has this index, so the first UpdateFade is sure to set the target's sprite.
    m_fadeTarget = -1;
    m_fader.SetFadeBase(PageIndexToBackground(m_viewIndex));
    m_fader.SetAlpha(0);
}

void ChapterMenuPopup::UpdateFade(float position) {
    const int last = static_cast<int>(m_spawnedChapters.size()) - 1;
    // The old position is needed to tell which whole pages were crossed since the last call.
    const float from = std::exchange(m_fadePosition, position);
    // A page reached counts as passed, since the snap comes to rest exactly on it.
    const bool passesAPage =
        position > from ? std::floor(from) + 1 <= position : position < from && std::ceil(from) - 1 >= position;
    // From 1.4 to 2.0 reaches page 2, as floor(1.4) + 1 = 2, but from 1.4 to 1.9 reaches none.
    // Leaving a page does not count: from 2.0 to 2.3 the next one would be 3, and from 2.0 to 1.6
    // it would be 1.
    if (passesAPage) {
        // Clamped because the strip may be pulled past either end.
        const int current = Math::Clamp(Math::RoundToInt(position), 0, last);
        if (current != m_fadePage) {
            m_fadePage = current;
            // SetAlpha acts on the top image only. It is made opaque before it becomes the base,
            // and after the swap the new top is made clear; otherwise the base could stay half
            // transparent.
            m_fader.SetAlpha(1);
            m_fader.Swap();
            m_fader.SetAlpha(0);
            // A fling that passed more than one page in a frame would leave the base on a page long gone.
            m_fader.SetFadeBase(PageIndexToBackground(current));
        }
    }
    if (const int target = GetTargetPage(m_fadePage, position); target != m_fadeTarget) {
        m_fadeTarget = target;
        m_fader.SetFadeTarget(PageIndexToBackground(target));
    }
    m_fader.SetAlpha(m_fadeCurve.Evaluate(RelativeDistance(m_fadePage, m_fadeTarget, position)));
}

// An end page has one neighbour, which is the target wherever the scroll stands. Any other page
// picks the side the scroll is on, and exactly on the page it returns the page itself, for which
// RelativeDistance gives 0.
int ChapterMenuPopup::GetTargetPage(int current, float position) const {
    const int last = static_cast<int>(m_spawnedChapters.size()) - 1;
    if (current == 0) return std::min(1, last);
    if (current == last) return last - 1;
    const auto page = static_cast<float>(current);
    if (position > page) return std::min(current + 1, last);
    if (position < page) return std::max(current - 1, 0);
    return current;
}

// From page 2 toward 3 at position 2.25, total is 1 and done is 1 - 0.75 = 0.25. Pulled past page
// 0 to -0.2, done is 1 - 1.2 and the result is 0. When current and target are the same, done is 0
// or less, so the return comes before a division by zero.
float ChapterMenuPopup::RelativeDistance(int current, int target, float position) {
    const auto total = static_cast<float>(std::abs(current - target));
    const float done = total - std::abs(static_cast<float>(target) - position);
    return done <= 0 ? 0 : std::min(done / total, 1.f);
}

void ChapterMenuPopup::OnPageChanged(int current) {
    for (int page = 0; page < std::ssize(m_spawnedChapters); ++page) {
        m_pageIndicators[page]->SetActive(page == current);
        m_spawnedChapters[page]->SetInView(page == current);
    }
}

// With the first chapter on page 1 and five chapters, page 1 gives 0 and page 5 gives 4, while
// pages 0 and 6 give -1.
int ChapterMenuPopup::DioramaIndexToChapterIndex(int page) const {
    const int chapter = page - m_firstChapterPage;
    return chapter >= 0 && chapter < m_chaptersAmount ? chapter : -1;
}

// Starts on the chapter just finished, because SetData was given the progress from before the win.
// It marks that chapter completed, moves on to the next page, flies the key there, unlocks the
// page and closes the menu.
Routine ChapterMenuPopup::UnlockRoutine() {
    const int finished = m_viewIndex;
    const int next = GetNextDioramaIndex(finished);
    co_await Seconds(1);
    if (DioramaIndexToChapterIndex(finished) >= 0) m_spawnedChapters[finished]->Complete();
    PlaySound("ui_meta_progress_chapter_node_complete");
    co_await Seconds(PauseSeconds);
    // After the last chapter the next page holds no chapter: the strip stays where it is, and
    // UnlockDiorama has no look to change.
    if (DioramaIndexToChapterIndex(next) >= 0) co_await ScrollToDiorama(next);
    co_await Seconds(PauseSeconds);

    m_raysAnimator->SetTrigger("Start");
    // Waits for the key to land, so that the page opens only then.
    co_await FlyKey();
    UnlockDiorama(next);
    PlaySound("ui_meta_progress_chapter_node_unlock");
    Instantiate(m_UnlockConfetti, m_confettiParent);
    // Set only after the unlock has played, so a menu closed earlier does not get this animation
    // from here.
    m_overrideDisappearAnimName = m_unlockOverrideDisappearAnimName;
    co_await Seconds(m_autoCloseDelay);

    Close();
    PlaySound("ui_meta_progress_chapter_menu_close");
    EventManager::Send(Event_StopMusicAndAmbience());
}

// The last win's star comes with it.
void ChapterMenuPopup::UnlockDiorama(int page) {
    m_viewIndex = page;
    ++m_currentStarAmount;
    if (DioramaIndexToChapterIndex(page) >= 0) m_spawnedChapters[page]->Unlock(m_currentStarAmount);
}

Routine ChapterMenuPopup::VideoSequence() {
    co_await Seconds(PauseSeconds);
    // Page 0 is the intro here, as OnStart runs this only when there is an intro page.
    co_await ScrollToDiorama(0);
    co_await Seconds(PauseSeconds);
    m_raysAnimator->SetTrigger("Start");
}

Routine ChapterMenuPopup::ScrollToDiorama(int page) {
    m_scrollSnap->GoToPage(page);
    // Measured to the snap's own current page and not to the one asked for, so coming to rest
    // elsewhere ends the wait as well. A scroll at 2.995 counts as resting on page 3.
    co_await Until([this] {
        return std::abs(m_scrollSnap->ScrollPosition() - static_cast<float>(m_scrollSnap->CurrentPage())) <
               RestingDistance;
    });
}

Routine ChapterMenuPopup::FlyKey() {
    PlaySound("ui_meta_progress_moon_key_movetolock");
    Transform* layer = PopupHost::FloatingRewardContainer()->GetTransform();
    // A key already in the floating layer is used again, and one is spawned only if there is none.
    // Either way it gets this menu's flight settings.
    Ref<RewardObjectFloater> key = layer->GetComponentInChildren<RewardObjectFloater>();
    if (!key) key = RewardObjectFloater::Spawn(m_flyerTemplate, layer, layer->Position(), *m_sceneObjectFactory);
    key->Position = m_flyerPositionCurve;
    key->Scaling = m_flyerScalingCurve;
    key->CurveAmount = m_flyerCurveAmount;
    key->SpeedMultiplierPerX = m_flyerSpeedX;
    key->SpeedMultiplierPerY = m_flyerSpeedY;
    co_await key->FlyTo(m_flyerPosition->Position());
}

void ChapterMenuPopup::BackgroundFader::SetFadeBase(Ref<Sprite> sprite) const {
    m_base->SetSprite(std::move(sprite));
}

void ChapterMenuPopup::BackgroundFader::SetFadeTarget(Ref<Sprite> sprite) const {
    m_top->SetSprite(std::move(sprite));
}

void ChapterMenuPopup::BackgroundFader::SetAlpha(float alpha) const {
    m_top->SetAlpha(alpha);
}

// The two lie side by side among the popup's parts: they only trade places.
void ChapterMenuPopup::BackgroundFader::Swap() {
    // Later siblings are drawn over earlier ones. With the base at 0 and the top at 1, the base
    // moves to 1 and the top drops to 0; swapping the references then makes the names fit the new
    // order.
    m_base->GetTransform()->SetSiblingIndex(m_top->GetTransform()->SiblingIndex());
    std::swap(m_base, m_top);
}
