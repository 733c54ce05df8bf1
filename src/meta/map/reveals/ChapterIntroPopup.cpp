/*
 * Fills a title card from its content, then PlayTransition starts its animations and announces the
 * chapter through events. The number and name come from the content, while the audio theme comes
 * from the chapter manager's current chapter, so the two match when the content carries the
 * current chapter's number.
 */
#include "meta/map/reveals/ChapterIntroPopup.h"

#include "config/parameters/ChapterConfig.h"
#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/map/chapters/ChapterManager.h"
#include "ui/animation/UIAnimSequencePlayer.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/localization/labels/LocalizedRichText.h"

namespace Kestrom::UI {

DESCRIBE(ChapterIntroPopup) {
    FIELDS(m_chapterNumber, m_chapterName, m_animation, m_sequencePlayer);
    INJECTS(m_chapterManager);
    METHODS(PlayTransition, PlayTitleSound);
}

void ChapterIntroPopup::Init(const ContentTable& content) {
    Super::Init(content);
    const int number = GetContentValue("chapterNumber", 1);
    m_chapterNumber->SetArgument("number", number);
    // The name is a key built from the number: 3 gives "CHAPTER/chapterTitle_3".
    m_chapterName->SetText(Format("CHAPTER/chapterTitle_{0}", number));
}

void ChapterIntroPopup::Close() {
    Super::Close();
    AudioWrapper::Instance().SetState("Popup", "None");
}

void ChapterIntroPopup::PlayTransition() {
    m_animation->Play();
    m_sequencePlayer->Play("ChapterIntroAppearAnimSequence");
    // Without a current chapter there is no theme to announce, but the story transition is still
    // sent.
    if (const ChapterConfig* chapter = m_chapterManager->CurrentChapterConfig())
        EventManager::Send(Event_OnBiomeLoaded(chapter->audioTheme, true));
    EventManager::Send(Event_PlayStoryTransition("chapter", false, true, true, false, false));
}

} // namespace Kestrom::UI
