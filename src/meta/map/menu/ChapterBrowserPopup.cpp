/*
 * Lays the episode pictures side by side in one container, each on a page of fixed width, and
 * moves the container to bring a page into view. Init starts Open, which lists the pages, loads
 * the opened chapter first so that it can be shown early, and then loads the others while the
 * arrows and the exit button stay hidden. After that a tap on an arrow changes m_currentPage and
 * starts m_move. A picture that fails to load closes the popup.
 */
#include "meta/map/menu/ChapterBrowserPopup.h"

#include "config/parameters/ChapterConfig.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/services/IAddressableCache.h"
#include "core/util/collections/ListExt.h"
#include "core/util/logging/Debug.h"
#include "engine/async/Ease.h"
#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTweens.h"
#include "engine/ui/graphics/Mask.h"
#include "meta/map/chapters/ChapterManager.h"
#include "meta/map/episode/UISnippetBubble.h"
#include "meta/map/menu/UIArrowButton.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

#include <algorithm>

namespace {

constexpr float EpisodeTemplateHeight = 1440;
constexpr float BannerY = 28;
constexpr float BannerSeconds = 0.5f;

// Page 2 lies at 2 * 1920 = 3840, so the container goes to -3840 to show it.
float CalculateEpisodeTemplateXPosition(int page) {
    return static_cast<float>(page) * ChapterBrowserPopup::EpisodeTemplateWidth;
}

} // namespace

DESCRIBE(ChapterBrowserPopup) {
    FIELDS(m_banner, m_container, m_leftButton, m_rightButton, m_exitButton, m_chapterNameTitle);
    STATE(m_currentPage);
    INJECTS(m_chapterManager, m_addressableCache);
}

void ChapterBrowserPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_leftButton->Init({this, &ChapterBrowserPopup::OnArrowButtonClick}, -1);
    m_rightButton->Init({this, &ChapterBrowserPopup::OnArrowButtonClick}, 1);
    // Open shows it again once every picture has loaded.
    m_exitButton->SetActive(false);
    StartRoutine(Open(GetContentValue(ChapterIndex, 0)));
}

void ChapterBrowserPopup::Close() {
    PopupHost::SetScreenMatchMode(std::nullopt);
    // Cleared so that OnDestroy does not reset the mode a second time.
    m_scaledToWidth = false;
    Super::Close();
}

// Closed at once with every popup, as on the way back to the splash, the browser never hears of its close, and every
// popup after it would stay scaled to the width: on a screen wider than 16:9 they would run off its top and bottom.
void ChapterBrowserPopup::OnDestroy() {
    if (m_scaledToWidth) PopupHost::SetScreenMatchMode(std::nullopt);
    Super::OnDestroy();
}

void ChapterBrowserPopup::OnArrowButtonClick(int direction) {
    // A tap is dropped while a move still runs, and at either end: from page 0, -1 finds no
    // element.
    if (m_move.IsRunning() || !ListExt::ElementAt(m_pages, m_currentPage + direction)) return;
    const int previous = m_currentPage;
    m_currentPage += direction;
    ShowNewEpisodeTemplate(previous);
    UpdateArrows();
}

// The first page zooms in where it stands; any later one slides in beside the one before.
void ChapterBrowserPopup::ShowNewEpisodeTemplate(int previousPage) {
    const Ref<SceneObject> picture = m_pages[m_currentPage].picture;
    const float x = -CalculateEpisodeTemplateXPosition(m_currentPage);
    const ChapterBrowserConfig& config = m_metaGameParameters->Data().chapterBrowserConfig;
    picture->SetActive(true);
    // Only Open passes the current page as the previous one; there is nothing to slide away from
    // then.
    if (previousPage == m_currentPage) {
        m_container->SetLocalPosition({x, 0, 0});
        picture->GetTransform()->SetLocalScale(Vector3(0));
        m_move = Tween::Scale(picture, 1, config.zoomInTime).Ease(EaseType::SinusoidalInOut);
        return;
    }
    // The old picture stays active through the slide, since both are partly in view until it ends.
    // The title changes at the end too; no tap gets through while m_move runs, so m_currentPage
    // still names this page.
    const Ref<SceneObject> previous = m_pages[previousPage].picture;
    m_move = Tween::MoveLocalX(m_container, x, config.imageChangeTime)
                 .Ease(EaseType::SinusoidalInOut)
                 .OnComplete([this, previous] {
                     previous->SetActive(false);
                     RefreshName();
                 });
}

void ChapterBrowserPopup::ListPages(int openedChapter) {
    // The opened chapter is listed even when it is not completed yet: with 2 completed and index 2
    // opened, max(2, 3) lists chapters 0 to 2. The loop also stops at the number of chapters that
    // exist.
    const int chapters = std::max(static_cast<int>(m_chapterManager->GetCompletedChapters().size()), openedChapter + 1);
    for (int chapter = 0; chapter < std::min(chapters, m_chapterManager->ChaptersAmount()); ++chapter) {
        for (const EpisodeConfig& episode : m_chapterManager->GetChapterConfig(chapter)->episodes) {
            m_pages.push_back({chapter, m_chapterManager->GetEpisodeTemplate(episode), {}});
        }
    }
    // The opened chapter's first episode: with three episodes in chapter 0, opening chapter 1
    // starts on page 3. If no page belongs to it, this equals the size of m_pages, which Open
    // checks before using it as an index.
    m_currentPage = static_cast<int>(std::ranges::find(m_pages, openedChapter, &Page::chapter) - m_pages.begin());
}

Routine ChapterBrowserPopup::Open(int chapter) {
    ListPages(chapter);
    // The host has yet to announce this popup, and it may have to close at once.
    co_await NextFrame();
    // The index check comes first and also catches an empty list, where both sides are 0. Past
    // this line m_pages has at least one page.
    if (m_currentPage == std::ssize(m_pages) || !co_await LoadEpisodeTemplates(chapter)) co_return Close();
    // The popup may have been closed while the pictures were loading.
    if (IsClosing()) co_return;
    RefreshName();
    ShowNewEpisodeTemplate(m_currentPage);
    RectTweens::Move(m_banner, {m_banner->AnchoredPosition().x, BannerY}, BannerSeconds).Ease(EaseType::CubicInOut);
    // Changed only now that a picture can be shown; the flag tells OnDestroy that there is
    // something to undo.
    PopupHost::SetScreenMatchMode(0);
    m_scaledToWidth = true;

    // Pages are listed in chapter order, so the last one holds the highest chapter.
    for (int other = 0; other <= m_pages.back().chapter; ++other) {
        if (other != chapter && !co_await LoadEpisodeTemplates(other)) co_return Close();
    }
    // The arrows wait for every chapter, because ShowNewEpisodeTemplate uses a page's picture
    // without checking that it has loaded.
    UpdateArrows();
    m_exitButton->SetActive(true);
}

Task<bool> ChapterBrowserPopup::LoadEpisodeTemplates(int chapter) {
    for (int index = 0; index < std::ssize(m_pages); ++index) {
        // This reference is held across the wait below, so m_pages must not grow or shrink while a
        // load runs. Only ListPages adds to it, before the first load.
        Page& page = m_pages[index];
        if (page.chapter != chapter) continue;
        // A failed load is turned into an empty reference, so the check below handles it and the
        // caller gets false.
        const Ref<SceneObject> original =
            co_await m_addressableCache->LoadAsset<SceneObject>(page.reference, AutoRelease::WhenEnteringLevel)
                .Catch([] { return Streams::Just(Ref<SceneObject>()); });
        if (!original) {
            Debug::LogErrorFormat("[ChapterBrowserPopup] Could not load {0}", page.reference.RuntimeKey());
            co_return false;
        }
        page.picture = CreateEpisodeTemplate(original, index);
    }
    co_return true;
}

Ref<SceneObject> ChapterBrowserPopup::CreateEpisodeTemplate(const SceneObject* original, int page) const {
    const Ref<SceneObject> picture = Instantiate(original, m_container);
    // On a screen taller than the pictures are painted, a page is as tall as the screen, and its wall covers it.
    const float height = std::max(EpisodeTemplateHeight, RectTransform::Of(this)->Height());
    RectTransform::Of(picture)->SetSize({EpisodeTemplateWidth, height});
    RectTransform::Of(picture)->SetAnchoredPosition({CalculateEpisodeTemplateXPosition(page), 0});
    // Clips the picture's children to the page, so that they do not show on the neighbouring ones.
    picture->AddComponent<Mask>();
    for (const Ref<UISnippetBubble>& bubble : picture->GetComponentsInChildren<UISnippetBubble>()) {
        bubble->GetSceneObject()->SetActive(false);
    }
    // Stays off until ShowNewEpisodeTemplate turns to its page.
    picture->SetActive(false);
    return picture;
}

void ChapterBrowserPopup::RefreshName() {
    if (const ChapterConfig* chapter = m_chapterManager->GetChapterConfig(m_pages[m_currentPage].chapter))
        m_chapterNameTitle->SetText(chapter->localizationKey);
}

void ChapterBrowserPopup::UpdateArrows() {
    // With four pages, page 0 shows only the right arrow and page 3 only the left, as 3 + 1 < 4
    // fails.
    m_leftButton->Fade(m_currentPage > 0);
    m_rightButton->Fade(m_currentPage + 1 < std::ssize(m_pages));
}
