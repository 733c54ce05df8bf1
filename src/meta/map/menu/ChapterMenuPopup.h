#pragma once

#include "engine/async/Task.h"
#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/inject/Inject.h"
#include "ui/popups/generic/GenericCallbackPopup.h"

class AnimationCurveVariable;
class Animator;
class ChapterManager;
class EndGameEventManager;
class IAddressableCache;
class ILocalizer;
class Image;
class IntroManager;
class PageSnap;
class SceneObject;
class SceneObjectFactory;
class ScrollOcclusion;
class ScrollView;
class Sprite;
class Transform;
class IMapTutorials;
class UIChapterItem;

// The saga as a strip of pages: the intro, if there is one, each chapter, the end-game event and "coming soon". Pages
// count in reading order, so in Arabic from the right. Besides browsing, it can scroll to the intro or play the unlock
// of the next chapter.
class ChapterMenuPopup : public GenericCallbackPopup {
    DESCRIBED(ChapterMenuPopup, GenericCallbackPopup)

public:
    // Pages count from the left in either direction: the page-snapping controller lays them out from the right for a
    // language that is read from the right. The intro page, when there is one, comes first.
    int ChapterIndexToDioramaIndex(int chapter) const { return m_firstChapterPage + chapter; }
    // -1 for a page that holds no chapter: the intro, the end-game event and the coming soon.
    int DioramaIndexToChapterIndex(int page) const;
    static int GetNextDioramaIndex(int page) { return page + 1; }
    // Call it right after showing the popup. For an unlock, pass the progress as it was before the last win.
    void SetData(int chapterIndex, int snippetAmount, int starAmount, int chapterAmount, bool unlockMode,
                 bool videoMode);
    void SetInputBlockerEnabled(bool enabled);
    void SetScrollEnabled(bool enabled);
    void Close() override;
    bool SupportsLocalizationScreenshots() const override { return true; }

private:
    // The second image fades in over the first between two pages.
    class BackgroundFader {
    public:
        BackgroundFader() = default;
        BackgroundFader(Ref<Image> base, Ref<Image> top) : m_base(std::move(base)), m_top(std::move(top)) {}

        void SetFadeBase(Ref<Sprite> sprite) const;
        void SetFadeTarget(Ref<Sprite> sprite) const;
        void SetAlpha(float alpha) const;
        // The top becomes the base, and the base goes above it to be faded in next.
        void Swap();

    private:
        Ref<Image> m_base;
        Ref<Image> m_top;
    };

    void OnStart() override;
    void ToggleInfo();
    void InitChapters();
    Ref<UIChapterItem> AddPage(const SceneObject* original);
    Ref<Sprite> PageIndexToBackground(int page) const;
    void PreloadEarlierChapters() const;
    void OnScrolled();
    // The background fades from the page last passed toward the page that the scroll heads for.
    void InitFade();
    void UpdateFade(float position);
    int GetTargetPage(int current, float position) const;
    // How far, from 0 to 1, the scroll has come from the current page toward the target.
    static float RelativeDistance(int current, int target, float position);
    void OnPageChanged(int current);

    Routine UnlockRoutine();
    Routine VideoSequence();
    Routine ScrollToDiorama(int page);
    Routine FlyKey();
    void UnlockDiorama(int page);

    Ref<ScrollOcclusion> m_scrollRectOcclusion;
    Ref<Transform> m_contentRoot;
    Ref<SceneObject> m_chapterTemplate;
    Ref<SceneObject> m_comingSoon;
    Ref<SceneObject> m_brisasChallenge;
    Ref<SceneObject> m_introComic;
    Ref<Sprite> m_brisasChallengeBackground;
    Ref<Sprite> m_comingSoonBackground;
    Ref<Sprite> m_introComicBackground;
    Ref<ScrollView> m_scrollRect;
    Ref<PageSnap> m_scrollSnap;
    Ref<SceneObject> m_pageIndicatorTemplate;
    Ref<Transform> m_pageIndicatorRoot;
    Ref<Image> m_background1;
    Ref<Image> m_background2;
    Ref<SceneObject> m_infoTooltip;
    Ref<SceneObject> m_inputBlocker;
    // These two are read at 0.5 for the page in view, and at 0 and 1 for its neighbours.
    Curve m_scaleCurve;
    Curve m_colorCurve;
    Curve m_fadeCurve;
    Color m_inactiveColor;
    Ref<SceneObject> m_UnlockConfetti;
    Ref<Transform> m_confettiParent;
    Ref<Animator> m_raysAnimator;
    float m_autoCloseDelay = 3;
    std::string m_unlockOverrideDisappearAnimName;
    Ref<SceneObject> m_flyerTemplate;
    Ref<Transform> m_flyerPosition;
    Ref<AnimationCurveVariable> m_flyerPositionCurve;
    Ref<AnimationCurveVariable> m_flyerScalingCurve;
    Ref<AnimationCurveVariable> m_flyerCurveAmount;
    Ref<AnimationCurveVariable> m_flyerSpeedX;
    Ref<AnimationCurveVariable> m_flyerSpeedY;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<ChapterManager> m_chapterManager;
    Inject<EndGameEventManager> m_endGameEventManager;
    Inject<IntroManager> m_introManager;
    Inject<IMapTutorials> m_tutorialManager;
    Inject<IAddressableCache> m_addressableCache;
    Inject<ILocalizer> m_localizer;

    std::vector<Ref<UIChapterItem>> m_spawnedChapters;
    // The lit part of each page's dot.
    std::vector<Ref<SceneObject>> m_pageIndicators;
    BackgroundFader m_fader;
    float m_fadePosition = 0;
    int m_fadePage = 0;
    int m_fadeTarget = -1;
    Ref<UIChapterItem> m_introDiorama;
    Ref<UIChapterItem> m_comingSoonDiorama;
    // The page in view when the menu opens, and then the one being unlocked.
    int m_viewIndex = 0;
    // The page of chapter 0.
    int m_firstChapterPage = 0;
    int m_chapterIndex = 0;
    int m_currentSnippetAmount = 0;
    int m_currentStarAmount = 0;
    int m_chaptersAmount = 0;
    bool m_unlockMode = false;
    bool m_videoMode = false;
    RoutineHandle m_sequence;
};
