#pragma once

#include "engine/async/Task.h"
#include "ui/popups/Popup.h"
#include "ui/view/ContentTable.h"

class ClipPlayer;
class RigRenderer;
class SceneObject;

// A celebration: an egg cracks, a bird hops out and a banner pops in. Only then does a tap close it.
class ChapterCompletePopup : public UI::Popup {
    DESCRIBED(ChapterCompletePopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;
    void OnCloseButtonClicked();

private:
    void OnAppeared() override;
    Routine Celebrate();

    Ref<SceneObject> m_title;
    Ref<SceneObject> m_tapToContinue;
    Ref<RigRenderer> m_birdAnimation;
    Ref<RigRenderer> m_eggAnimation;
    Ref<ClipPlayer> m_raysAnimation;
    Ref<SceneObject> m_eggCracks;
    Ref<SceneObject> m_birdParticles;

    bool m_canBeClosed = false;
};
