#pragma once

#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"
#include "ui/view/ContentTable.h"

class ChapterManager;
class ClipPlayer;
class LocalizedRichText;

namespace Kestrom::UI {

// The title card of a new chapter, whose number is the content's "chapterNumber". It stays until it is tapped.
class ChapterIntroPopup : public ::UI::Popup {
    DESCRIBED(ChapterIntroPopup, ::UI::Popup)

public:
    void Init(const ContentTable& content) override;
    void Close() override;
    void PlayTransition();
    // For its clips.
    void PlayTitleSound(const std::string& audioEvent) { PlaySound(audioEvent); }

private:
    Ref<LocalizedRichText> m_chapterNumber;
    Ref<LocalizedRichText> m_chapterName;
    Ref<ClipPlayer> m_animation;
    Ref<UIAnimSequencePlayer> m_sequencePlayer;
    Inject<ChapterManager> m_chapterManager;
};

} // namespace Kestrom::UI
