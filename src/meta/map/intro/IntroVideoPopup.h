#pragma once

#include "engine/async/Observable.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/base/Ref.h"
#include "ui/popups/Popup.h"
#include "ui/view/ContentTable.h"

class HoldButton;
class Image;
class RawImage;
class SceneObject;
class Texture;
class VideoPlayer;

// Plays the intro video, which holding the screen skips. Whoever shows it also closes it.
class IntroVideoPopup : public UI::Popup {
    DESCRIBED(IntroVideoPopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;
    bool SupportsLocalizationScreenshots() const override { return false; }

    // One value: whether it can be played.
    Observable<bool> PrepareAsObservable();
    // Plays when subscribed, and completes at the end, an error, a skip or the popup's closing.
    Observable<> PlayAsObservable();

private:
    void OnTouch(bool isPressed);
    void OnHeld(float seconds);
    void StartPlaying();
    static void StopPlaying();

    Ref<SceneObject> m_background;
    Ref<VideoPlayer> m_videoPlayer;
    Ref<RawImage> m_videoTarget;
    Ref<HoldButton> m_holdButton;
    Ref<Image> m_holdSpinner;
    Ref<SceneObject> m_textSceneObject;
    // In seconds.
    float m_holdToSkipDuration = 1;

    ReplaySubject<> m_errorSubject;
    Subject<> m_skipSubject;
    SubscriptionSlot m_textTimer;
    Ref<Texture> m_renderTexture;
};
