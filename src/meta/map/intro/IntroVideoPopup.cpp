/*
 * Plays the intro video and lets the player skip it by holding. Init connects the button and the
 * player's failures to two subjects, m_skipSubject and m_errorSubject. PrepareAsObservable tells
 * whether the video can be played, and PlayAsObservable then shows it and ends on the first of
 * error, end, closing or skip. Sound is switched on and off around that playback.
 */
#include "meta/map/intro/IntroVideoPopup.h"

#include "core/util/logging/Debug.h"
#include "core/util/streams/VideoPlayerExtensions.h"
#include "engine/async/Streams.h"
#include "engine/async/Wait.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/video/VideoPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "meta/map/screen/HoldButton.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(IntroVideoPopup) {
    FIELDS(m_background, m_videoPlayer, m_videoTarget, m_holdButton, m_holdSpinner, m_textSceneObject,
           m_holdToSkipDuration);
}

namespace {

constexpr double TextLingerSeconds = 1;
constexpr const char* CutsceneStateGroup = "Cutscene";

} // namespace

void IntroVideoPopup::Init(const ContentTable& content) {
    Super::Init(content);
    // The duration is a divisor in OnHeld, so zero or less is replaced by one second.
    if (m_holdToSkipDuration <= 0) m_holdToSkipDuration = 1;
    // The player draws each frame of the video into its own texture, of the screen's size.
    m_renderTexture = m_videoPlayer->GetTexture();
    m_videoTarget->SetTexture(m_renderTexture);
    m_videoTarget->SetEnabled(false);
    m_textSceneObject->SetActive(false);

    m_holdButton->TouchSubject().Subscribe(this, &IntroVideoPopup::OnTouch);
    // The leading zero empties the spinner before the button has reported anything.
    m_holdButton->HoldDuration().StartWith(0).Subscribe(this, &IntroVideoPopup::OnHeld);
    m_videoPlayer->Failed.Add(this, [this](const std::string& message) {
        Debug::LogError(message);
        m_errorSubject.Emit();
    });
}

Observable<bool> IntroVideoPopup::PrepareAsObservable() {
    // With no video set, the answer is false at once, without asking the player to prepare.
    if (m_videoPlayer->Video().empty()) return Streams::Just(false);

    const auto prepared = VideoPlayerExtensions::PrepareAsObservable(m_videoPlayer).Map([] { return true; });
    // Whichever comes first decides, a failure as false or readiness as true, and just one value
    // is given.
    return m_errorSubject.Map([] { return false; }).Merge(prepared).First();
}

Observable<> IntroVideoPopup::PlayAsObservable() {
    // Nothing starts when the method is called; the sound and the video begin on subscription.
    return Streams::Defer([this] {
        StartPlaying();
        return Streams::MergeAsUnit(m_errorSubject, Streams::FromSignal(m_videoPlayer->Ended), OnCloseAsObservable(),
                                    m_skipSubject)
            .First()
            .Finally(&StopPlaying);
    });
}

void IntroVideoPopup::OnTouch(bool isPressed) {
    // Cleared on press and release alike, so an old timer cannot hide the text under a finger. The
    // text stays while pressed, and for one second after.
    m_textTimer.Clear();
    m_textSceneObject->SetActive(true);
    if (!isPressed)
        m_textTimer = After(this, Seconds(TextLingerSeconds), [this] { m_textSceneObject->SetActive(false); });
}

void IntroVideoPopup::OnHeld(float seconds) {
    m_holdSpinner->SetFillAmount(Math::Clamp01(seconds / m_holdToSkipDuration));
    // With a duration of 1, exactly 1.0 fills the spinner but does not skip yet; 1.1 does. Later
    // values emit again, but playback takes only the first.
    if (seconds > m_holdToSkipDuration) m_skipSubject.Emit();
}

void IntroVideoPopup::StartPlaying() {
    AudioWrapper::Instance().SetState(CutsceneStateGroup, "on");
    AudioWrapper::Instance().LoadBank("Cutscene_Intro");
    AudioWrapper::Instance().PostEvent("cutscene_intro");
    // The target was disabled in Init, so it shows nothing before playback.
    m_videoTarget->SetEnabled(true);
    m_background->SetActive(true);
    m_videoPlayer->Play();
}

// Deals with the sound only; the background and the last picture stay as they are.
void IntroVideoPopup::StopPlaying() {
    AudioWrapper::Instance().PostEvent("cutscene_intro_stop");
    AudioWrapper::Instance().SetState(CutsceneStateGroup, "None");
}
