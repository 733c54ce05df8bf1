#pragma once

#include <string>
#include <vector>

#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/base/Ref.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "ui/popups/Popup.h"
#include "ui/view/ContentTable.h"

class LocalizedRichText;

// Reveals the pages of the intro comic, picture by picture. A tap hurries it on, holding skips it, and once it is over
// any press closes it.
class IntroComicPopup : public UI::Popup, public IPressListener {
    DESCRIBED(IntroComicPopup, UI::Popup)

public:
    struct ComicPage {
        DESCRIBED(ComicPage)

        std::vector<Ref<::Image>> Image;
    };

    void Init(const ContentTable& content) override;
    bool SupportsLocalizationScreenshots() const override { return false; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Routine RunSequence();
    Routine WaitUntilTimelineDone();
    Routine WaitUnlessTapped(float seconds);
    Routine LoadBankThenPlayMusic(std::string bank, std::string audioEvent);
    void FadeOut(const ComicPage& page);
    Routine HoldToSkip();
    void EndHold();
    void DisableTapTextWithDelay();
    void ShowHint(const std::string& textId);

    Ref<LocalizedRichText> m_holdText;
    Ref<Image> m_holdSpinner;
    std::vector<ComicPage> m_pages;
    // In seconds.
    float m_tapTextVisibleDuration = 2;
    float m_holdToSkipDuration = 1;
    float m_revealImageDelay = 1.6f;
    float m_revealPageDelay = 1.2f;
    float m_fadeInDuration = 0.4f;
    float m_fadeOutPageDuration = 0.3f;

    Subject<> m_taps;
    SubscriptionSlot m_hold;
    // Each ends what it runs when it is cleared, or when the popup goes.
    SubscriptionSlot m_sequenceCancellationTokenSource;
    SubscriptionSlot m_tapTextCancellationTokenSource;
    bool m_isDone = false;
    // When the player put a finger down, in game time.
    double m_pointerDownStart = 0;
};
