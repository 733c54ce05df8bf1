#pragma once

#include "ui/popups/Popup.h"
#include "ui/view/ContentTable.h"

class Button;
class SceneObject;
class Transform;

namespace Kestrom::UI {

// The moment before something new shows on the map: a token glows until it is tapped or, if tapping is switched off,
// for a few seconds.
class RevealPopup : public ::UI::Popup {
    DESCRIBED(RevealPopup, ::UI::Popup)

public:
    void Init(const ContentTable& content) override;
    void PlayAppearAnimation() override;
    void Close() override;

private:
    // Once, however often the popup is told to close.
    virtual void PlayClosingSounds() = 0;

    float m_autoCloseDelay = 3;
    Ref<Button> m_button;
    Ref<SceneObject> m_tapHintText;
};

class ChapterRevealPopup : public RevealPopup {
    DESCRIBED(ChapterRevealPopup, RevealPopup)

    void PlayClosingSounds() override;
    void PlayRevealSound() const;

    bool m_revealSoundPlayed = false;
};

class EpisodeRevealPopup : public RevealPopup {
    DESCRIBED(EpisodeRevealPopup, RevealPopup)

    void PlayClosingSounds() override;
    void PlayTapToUseSound() const;

    bool m_tapToUseSoundPlayed = false;
};

class SnippetRevealPopup : public RevealPopup {
    DESCRIBED(SnippetRevealPopup, RevealPopup)

public:
    // Holds it on the moon, so that it can fly on from there when the popup has gone.
    void SetFloater(Ref<Transform> floater) { m_floaterTrans = std::move(floater); }

private:
    void OnLateFrame() override;
    void PlayClosingSounds() override;
    void PlayTapToUseSound() const;

    Ref<Transform> m_targetMoonTrans;
    float m_moonToFloaterScaleFactor = 1;
    Ref<Transform> m_floaterTrans;
    bool m_tapToUseSoundPlayed = false;
};

} // namespace Kestrom::UI
