#pragma once

#include "engine/async/Task.h"
#include "engine/base/Color.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Button;
struct ChapterConfig;
class ChapterManager;
class ClipPlayer;
class GraphicGroupTint;
class Image;
class IntroManager;
class Label;
class LocalizedRichText;
class SceneObject;
class Transform;

// A page of the chapter menu: a chapter that is locked, being played or completed, or else one of the pages around
// them, which have none of those three looks.
class UIChapterItem : public Behaviour {
    DESCRIBED(UIChapterItem, Behaviour)

public:
    static float GetFill(int done, int total);

    // `stars` counts the levels won in all chapters.
    void Init(int order, const ChapterConfig& chapter, int snippetAmount, int stars);
    // Below 1 it disables the info button.
    void SetLevelToTooltip(int level);
    void Unlock(int stars);
    void Complete();

    // Only the page in view takes taps, and a page that leaves the view puts its tip away.
    void SetInView(bool inView);
    // What the menu scales by the page's distance from the middle.
    Ref<Transform> ScalingContainer() const { return m_container; }
    void Tint(Color tint, float tintStrength);

private:
    void ShowLook(const Ref<SceneObject>& look);
    void HandleActiveState(int episode, int stars);
    Routine AnimateItemUnlock(int stars);
    void Browse();
    void CloseMenu();
    void ReplayIntro();
    Routine ShowIntroVideo();

    Ref<LocalizedRichText> m_chapterOrder;
    Ref<LocalizedRichText> m_title;
    Ref<Image> m_chapterPreview;
    Ref<Transform> m_container;
    Ref<GraphicGroupTint> m_graphicGroupTint;
    Ref<ClipPlayer> m_animation;
    Ref<Button> m_genericButton;
    Ref<SceneObject> m_lockedState;
    Ref<Button> m_infoButton;
    Ref<LocalizedRichText> m_infoTooltipText;
    Ref<SceneObject> m_infoTooltip;
    Ref<SceneObject> m_completedState;
    Ref<Button> m_browseButton;
    Ref<SceneObject> m_completedParticle;
    Ref<SceneObject> m_activeState;
    Ref<Image> m_progressBar;
    Ref<LocalizedRichText> m_episodeNumber;
    Ref<Label> m_stars;
    Ref<SceneObject> m_activeBrowseButton;
    Inject<ChapterManager> m_chapterManager;
    Inject<IntroManager> m_introManager;

    int m_order = 0;
    int m_episodeAmount = 0;
};
