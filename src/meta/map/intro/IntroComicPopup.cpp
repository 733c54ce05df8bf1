/*
 * Runs the comic as routines that work side by side. RunSequence fades the pictures in one by one
 * and sets m_isDone at the end, for which WaitUntilTimelineDone waits to change the hint. A press
 * does two things until then: it emits m_taps, which cuts the current wait short, and it starts
 * HoldToSkip, which closes the popup unless the release stops it first. Afterwards a press simply
 * closes.
 */
#include "meta/map/intro/IntroComicPopup.h"

#include "ui/audio/AudioWrapper.h"

#include "engine/async/Ease.h"
#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/localization/labels/LocalizedRichText.h"

namespace {

// A picture fades together with its caption.
Ref<CanvasGroup> FrameOf(const Image& image) {
    return image.GetComponent<CanvasGroup>();
}

} // namespace

DESCRIBE(IntroComicPopup::ComicPage) {
    FIELDS(Image);
}

DESCRIBE(IntroComicPopup) {
    FIELDS(m_holdText, m_holdSpinner, m_pages, m_tapTextVisibleDuration, m_holdToSkipDuration, m_revealImageDelay,
           m_revealPageDelay, m_fadeInDuration, m_fadeOutPageDuration);
    STATE(m_isDone);
}

void IntroComicPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_holdText->GetSceneObject()->SetActive(false);
    // Nothing is held yet; this hides the spinner.
    EndHold();
    m_sequenceCancellationTokenSource = RunSequence().Start(this);
    WaitUntilTimelineDone().Start(this);
}

// Once the last page is out, a hold no longer counts: any press closes the comic.
Routine IntroComicPopup::WaitUntilTimelineDone() {
    co_await Until([this] { return m_isDone; });
    ShowHint("TUTORIAL/TapToContinue");
    // A finger still down from before would otherwise complete its hold and close the comic by
    // itself.
    EndHold();
}

void IntroComicPopup::OnPointerDown(const PointerEvent&) {
    if (m_isDone) return Close();

    ShowHint("TUTORIAL/TapAndHoldToContinue");
    // Set before HoldToSkip starts, as that measures the hold from this time.
    m_pointerDownStart = Time::Now();
    m_hold = HoldToSkip().Start(this);
    // Sent on the press and not on the release, so the start of a hold also hurries the pictures
    // on.
    m_taps.Emit();
}

void IntroComicPopup::OnPointerUp(const PointerEvent&) {
    EndHold();
    DisableTapTextWithDelay();
}

// A new delay replaces the one still running.
void IntroComicPopup::DisableTapTextWithDelay() {
    m_tapTextCancellationTokenSource =
        After(this, Seconds(m_tapTextVisibleDuration), [this] { m_holdText->GetSceneObject()->SetActive(false); });
}

Routine IntroComicPopup::RunSequence() {
    for (const ComicPage& page : m_pages) {
        for (const Ref<Image>& image : page.Image) {
            image->GetSceneObject()->SetActive(true);
            FrameOf(*image)->SetAlpha(0);
            // Not awaited, so a tap shortens the pause but not the fade. With the default times a
            // picture is fully visible after 0.4 of its 1.6 seconds.
            Tween::Alpha(FrameOf(*image), 1, m_fadeInDuration).Ease(Ease::Sinusoidal::In);
            co_await WaitUnlessTapped(m_revealImageDelay);
        }
        // Added to the wait of the page's last picture: untapped, 1.6 and 1.2 make 2.8 seconds by
        // default.
        co_await WaitUnlessTapped(m_revealPageDelay);
        // Compares addresses, which works because page is a reference into m_pages. The last page
        // stays on screen until the popup closes.
        if (&page != &m_pages.back()) FadeOut(page);
    }
    m_isDone = true;
}

// For music that lies in a bank of its own; the comic's own music is in the bank that is loaded already.
Routine IntroComicPopup::LoadBankThenPlayMusic(std::string bank, std::string audioEvent) {
    IAudioWrapper& audio = AudioWrapper::Instance();
    audio.LoadBank(bank);
    co_await Until([&audio, bank] { return audio.IsBankLoaded(bank); });
    audio.PostEvent(audioEvent);
}

// Listens to m_taps anew on each call, so one tap ends one wait and does not carry over to the
// next.
Routine IntroComicPopup::WaitUnlessTapped(float seconds) {
    co_await WhenAny(Seconds(seconds), m_taps);
}

// Returns at once, so the next page's first picture fades in while this page fades out.
void IntroComicPopup::FadeOut(const ComicPage& page) {
    for (const Ref<Image>& image : page.Image) {
        Tween::Alpha(FrameOf(*image), 0, m_fadeOutPageDuration).Ease(Ease::Sinusoidal::In).OnComplete([image] {
            image->GetSceneObject()->SetActive(false);
        });
    }
}

Routine IntroComicPopup::HoldToSkip() {
    m_holdSpinner->GetSceneObject()->SetActive(true);
    // Starts from zero and then follows the clock. With a duration of 1, a hold of 0.25 seconds
    // fills a quarter; a duration of zero skips the loop and closes immediately.
    for (float held = 0; held < m_holdToSkipDuration; held = static_cast<float>(Time::Now() - m_pointerDownStart)) {
        m_holdSpinner->SetFillAmount(held / m_holdToSkipDuration);
        co_await NextFrame();
    }
    Close();
}

// Also called when no hold is running, and then just keeps the spinner hidden.
void IntroComicPopup::EndHold() {
    m_hold.Clear();
    m_holdSpinner->GetSceneObject()->SetActive(false);
}

void IntroComicPopup::ShowHint(const std::string& textId) {
    // A timer left from an earlier release would otherwise hide the new hint too soon.
    m_tapTextCancellationTokenSource.Clear();
    m_holdText->GetSceneObject()->SetActive(true);
    m_holdText->SetText(textId);
}
