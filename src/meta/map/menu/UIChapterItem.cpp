/*
 * Draws one page of the chapter menu, both for chapters and for the other pages, which may lack
 * some of the parts. For a chapter, Init picks the locked, active or completed look from the
 * snippets and stars it is given. ChapterMenuPopup later calls Complete and Unlock to change the
 * look during an unlock, and Tint and SetInView as the strip scrolls. The stars passed in count
 * from the first chapter on, so those of earlier chapters are subtracted before progress is shown.
 */
#include "meta/map/menu/UIChapterItem.h"

#include "config/parameters/ChapterConfig.h"
#include "config/parameters/IntroConfig.h"
#include "economy/intro/IntroManager.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "level/model/TutorialReferenceContainer.h"
#include "level/presentation/visuals/GraphicGroupTint.h"
#include "meta/map/chapters/ChapterManager.h"
#include "meta/map/intro/IntroComicPopup.h"
#include "meta/map/intro/IntroVideoPopup.h"
#include "meta/map/menu/ChapterBrowserPopup.h"
#include "meta/map/menu/ChapterMenuPopup.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

namespace {

constexpr double UnlockSeconds = 1.3;

} // namespace

DESCRIBE(UIChapterItem) {
    FIELDS(m_title, m_chapterPreview, m_container, m_graphicGroupTint);
    // Pages without a chapter may leave these empty. SetLevelToTooltip and SetInView, which run on
    // such pages too, check for that; Init, Complete and Unlock do not, and the menu calls them
    // for chapter pages only.
    OPTIONAL_FIELDS(m_chapterOrder, m_animation, m_genericButton, m_lockedState, m_infoButton, m_infoTooltipText,
                    m_infoTooltip, m_completedState, m_browseButton, m_completedParticle, m_activeState, m_progressBar,
                    m_episodeNumber, m_stars, m_activeBrowseButton);
    INJECTS(m_chapterManager, m_introManager);
    METHODS(Browse, CloseMenu, ReplayIntro);
}

// 7 of 20 gives 0.35. With 0 of 0 the first case gives 1, before any division.
float UIChapterItem::GetFill(int done, int total) {
    return done >= total ? 1 : static_cast<float>(done) / static_cast<float>(total);
}

void UIChapterItem::Init(int order, const ChapterConfig& chapter, int snippetAmount, int stars) {
    m_order = order;
    m_episodeAmount = chapter.EpisodeAmount();
    m_chapterOrder->SetArgument("number", order + 1);
    m_title->SetText(chapter.localizationKey);
    m_chapterPreview->SetSprite(m_chapterManager->GetChapterPreviewImage(chapter));
    SetLevelToTooltip(m_chapterManager->GetTotalStarsInPreviousChapters(order));
    if (order == 0) TutorialReferenceContainer::CreateTutorialReference("ChapterItem", m_activeBrowseButton);

    const int playerChapter = m_chapterManager->GetChapterIndexBySnippetAmount(snippetAmount);
    // The player's chapter is active until its stars are all won. With 40 stars before it and 20
    // in it, 59 shows it as active and 60 as completed, since it is then not past playerChapter.
    if (order == playerChapter && stars != m_chapterManager->GetTotalStarsInPreviousChapters(order + 1)) {
        HandleActiveState(m_chapterManager->GetEpisodeIndexBySnippetAmount(snippetAmount) + 1, stars);
    } else {
        ShowLook(order > playerChapter ? m_lockedState : m_completedState);
    }
}

void UIChapterItem::SetLevelToTooltip(int level) {
    // Level 0 means that nothing is required, so there is nothing to explain.
    if (m_infoButton) m_infoButton->GetSceneObject()->SetActive(level > 0);
    if (m_infoTooltipText) m_infoTooltipText->SetArgument("level", level);
}

void UIChapterItem::Unlock(int stars) {
    AnimateItemUnlock(stars).Start(this);
}

void UIChapterItem::Complete() {
    ShowLook(m_completedState);
    m_completedParticle->SetActive(true);
}

void UIChapterItem::SetInView(bool inView) {
    for (const Ref<Button>& button : {m_browseButton, m_genericButton}) {
        if (button) button->SetEnabled(inView);
    }
    // A tooltip left open would otherwise still be there when the page comes back into view.
    if (!inView && m_infoTooltip) m_infoTooltip->SetActive(false);
}

void UIChapterItem::Tint(Color tint, float tintStrength) {
    m_graphicGroupTint->Tint(tint, tintStrength);
}

void UIChapterItem::ShowLook(const Ref<SceneObject>& look) {
    // Turns on one look and turns off the other two, so callers need not know which one was
    // showing.
    for (const Ref<SceneObject>& each : {m_lockedState, m_activeState, m_completedState}) {
        each->SetActive(each == look);
    }
}

void UIChapterItem::HandleActiveState(int episode, int stars) {
    // With 47 stars, 40 of them from earlier chapters, and 20 in this one, the label reads 7/20.
    const int done = stars - m_chapterManager->GetTotalStarsInPreviousChapters(m_order);
    const int total = m_chapterManager->GetTotalStarsInChapter(m_order);
    ShowLook(m_activeState);
    m_episodeNumber->SetArguments({{"0", episode}, {"1", m_episodeAmount}});
    m_progressBar->SetFillAmount(GetFill(done, total));
    m_stars->SetText(Format("{0}/{1}", done, total));
}

Routine UIChapterItem::AnimateItemUnlock(int stars) {
    m_animation->Play("ChapterItemUnlock_Start");
    // Lets the unlock animation play before the active look replaces the locked one.
    co_await Seconds(UnlockSeconds);
    // A chapter just unlocked starts at its first episode.
    HandleActiveState(1, stars);
}

void UIChapterItem::Browse() {
    // ChapterBrowserPopup reads the chapter under this key, and would open chapter 0 without it.
    PopupHost::Show<ChapterBrowserPopup>({{ChapterBrowserPopup::ChapterIndex, m_order}});
}

void UIChapterItem::CloseMenu() {
    PopupHost::CloseIfVisible<ChapterMenuPopup>();
}

void UIChapterItem::ReplayIntro() {
    if (m_introManager->IntroMode() == IntroMode::Video) ShowIntroVideo().Start(this);
    if (m_introManager->IntroMode() == IntroMode::Comic) PopupHost::Show<IntroComicPopup>();
}

Routine UIChapterItem::ShowIntroVideo() {
    const Ref<IntroVideoPopup> popup = PopupHost::Show<IntroVideoPopup>();
    if (co_await popup->PrepareAsObservable().First()) co_await popup->PlayAsObservable();
    // Checked again, because the popup may have gone during the waits above.
    if (popup) popup->Close();
}
