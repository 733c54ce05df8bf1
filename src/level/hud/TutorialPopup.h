#pragma once

#include "ui/inlevel/LevelPopup.h"

#include "engine/async/Task.h"
#include "engine/base/Color.h"
#include "engine/inject/Inject.h"

#include <string>

class CoreGameParameters;
class Image;
class RectTransform;
class LocalizationManager;
class LocalizedRichText;
class PopupAudio;
class Sprite;

// A picture and a few words that explain something in a level. A tutorial's popup counts down before a tap closes it,
// so that it is read; the HUD's hints close at the first tap.
class TutorialPopup : public Lumo::Popup {
    DESCRIBED(TutorialPopup, Lumo::Popup)

public:
    // The key is one of the in-level tutorial texts.
    void SetData(Ref<Sprite> image, const std::string& key, bool countdown);
    // A hint of the HUD, by its own text id, which a tap closes at once.
    void SetInfo(Ref<Sprite> image, const std::string& textId);
    // Closes it, once the count is over.
    void OnCloseClick();
    void SetScreenshotData(const std::string& key, Ref<Sprite> image);
    // As a tap, the back key closes it only once the count is over; before that it keeps the key.
    bool ClosesOnBackKey() const override { return m_canClick; }

private:
    void OnClose() override;
    void OnDestroy() override { m_activeRoutine.Stop(); }
    Routine CountDown();
    void ShowCounter();
    void ShowTapHint();
    void Fill(Ref<Sprite> image, const std::string& textId, bool countdown);

    Ref<Image> image;
    Ref<LocalizedRichText> description;
    Ref<LocalizedRichText> tapToUnlockText;
    Color m_counterColor = Color::White;
    Color m_TapToContinueColor = Color::White;
    float m_timer = 3;
    float m_currentTimer = 0;
    bool m_canClick = false;
    RoutineHandle m_activeRoutine;
    InjectSibling<PopupAudio> m_popupAudio;
    Inject<CoreGameParameters> m_gameParameters;
};

// A slim banner of the level's tutorials that slides in from beneath the screen's top edge.
class TutorialSimplePopup : public Lumo::Popup {
    DESCRIBED(TutorialSimplePopup, Lumo::Popup)

public:
    void SetData(const std::string& key, bool pointerLeftOn);

private:
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override { tween.Stop(); }
    Routine Slide(float to, bool thenClose);

    Ref<RectTransform> root;
    Ref<LocalizedRichText> description;
    Ref<SceneObject> pointerLeft;
    RoutineHandle tween;
    float startYPos = 0;
    float endYPos = 0;
};
