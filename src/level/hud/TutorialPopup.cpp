/*
 * Runs two kinds of level popup: one with a picture that may hold back its closing tap, and a
 * banner that slides. The first is filled through SetData or SetInfo, which either start a count
 * in a routine or allow the tap at once; m_canClick is the gate that the tap and the back key both
 * read. The banner animates its opening and closing with one shared routine, and its base class is
 * told of the close only after the slide out. Both stop their routine before starting another, so
 * two never move the same state.
 */
#include "level/hud/TutorialPopup.h"

#include "level/model/CoreGameParameters.h"
#include "level/presentation/audio/PopupAudio.h"
#include "ui/localization/labels/LocalizedRichText.h"

#include "engine/async/Ease.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

#include <algorithm>
#include <cmath>

DESCRIBE(TutorialPopup) {
    FIELDS(image, description, tapToUnlockText);
    OPTIONAL_FIELDS(m_counterColor, m_TapToContinueColor);
    METHODS(OnCloseClick);
    INJECTS(m_popupAudio, m_gameParameters);
    STATE(m_canClick, m_currentTimer);
}

DESCRIBE(TutorialSimplePopup) {
    FIELDS(root, description);
    OPTIONAL_FIELDS(pointerLeft);
}

namespace {

std::string TutorialText(const std::string& key) {
    return "INLEVEL_TUTORIALS/" + key;
}

} // namespace

void TutorialPopup::SetData(Ref<Sprite> picture, const std::string& key, bool countdown) {
    Fill(std::move(picture), TutorialText(key), countdown);
}

void TutorialPopup::SetInfo(Ref<Sprite> picture, const std::string& textId) {
    Fill(std::move(picture), textId, false);
}

void TutorialPopup::Fill(Ref<Sprite> picture, const std::string& textId, bool countdown) {
    // The limit is read anew at each filling, so the field's initial value never reaches the
    // count.
    m_timer = static_cast<float>(m_gameParameters->Data().PopupCloseDelayTimer);
    image->SetSprite(std::move(picture));
    description->SetText(textId);
    m_popupAudio->PopupOpen();
    // A count left over from an earlier filling would otherwise go on and unlock the new content.
    m_activeRoutine.Stop();
    if (countdown) {
        m_canClick = false;
        ShowCounter();
        m_activeRoutine = StartRoutine(CountDown());
    } else {
        m_canClick = true;
        ShowTapHint();
    }
}

void TutorialPopup::ShowCounter() {
    tapToUnlockText->SetText("TUTORIAL/TutorialCounter");
    // Rounded down to whole seconds: with a limit of 3 the label shows 3, 2 and 1 before the tap
    // hint replaces it.
    tapToUnlockText->SetArgument("Counter", static_cast<int>(std::floor(m_timer - m_currentTimer)));
    tapToUnlockText->SetTextColor(m_counterColor);
}

void TutorialPopup::ShowTapHint() {
    tapToUnlockText->SetText("TUTORIAL/TapToContinue");
    tapToUnlockText->SetTextColor(m_TapToContinueColor);
}

// In real time, so that a paused level counts too.
Routine TutorialPopup::CountDown() {
    while (!m_canClick) {
        ShowCounter();
        co_await RealSeconds(1);
        m_currentTimer += 1;
        // Time passes in whole seconds, so a fractional limit is rounded up: 2.5 shows 2, 1 and 0
        // and unlocks after 3 seconds. The check comes after the wait, so even a limit of 0 holds
        // the tap back for one second.
        if (m_timer <= m_currentTimer) {
            m_canClick = true;
            ShowTapHint();
        }
    }
}

void TutorialPopup::OnCloseClick() {
    // A tap during the count is dropped, not remembered for later.
    if (m_canClick) Close();
}

// Sets just the text and the picture: no sound, no count and no change to the tap hint.
void TutorialPopup::SetScreenshotData(const std::string& key, Ref<Sprite> picture) {
    description->SetText(TutorialText(key));
    image->SetSprite(std::move(picture));
}

void TutorialPopup::OnClose() {
    m_activeRoutine.Stop();
    // Locks the popup and zeroes the seconds passed, so that the next count starts from the full
    // limit.
    m_canClick = false;
    m_currentTimer = 0;
    if (m_popupAudio) m_popupAudio->PopupClose();
    Super::OnClose();
}

void TutorialSimplePopup::SetData(const std::string& key, bool pointerLeftOn) {
    if (pointerLeft) pointerLeft->SetActive(pointerLeftOn);
    description->SetText(TutorialText(key));
}

// In game time, half a second each way, from wherever the banner stands.
Routine TutorialSimplePopup::Slide(float to, bool thenClose) {
    // Starting from the current height lets a slide that was cut short turn back without a jump.
    const float from = root->AnchoredPosition().y;
    startYPos = from;
    endYPos = to;
    for (float passed = 0; passed < 0.5f;) {
        co_await NextFrame();
        passed += Time::Delta();
        // The clamp makes the last step land exactly on `to`, even when a long frame overshoots
        // the half second. From 200 to 0, a quarter of a second gives k = 0.5 and a height of 100.
        const float k = Ease::Cubic::InOut(std::clamp(passed / 0.5f, 0.f, 1.f));
        root->SetAnchoredPosition({root->AnchoredPosition().x, from + k * (to - from)});
    }
    // The base class's close waits until here, so that the banner is still there while it slides
    // out.
    if (thenClose) Super::OnClose();
}

void TutorialSimplePopup::OnOpen() {
    Super::OnOpen();
    // Also drops a slide out that is under way, and with it the close that waited at its end.
    tween.Stop();
    tween = StartRoutine(Slide(0, false));
}

void TutorialSimplePopup::OnClose() {
    tween.Stop();
    // Moving up by its own height takes the banner from its open place at 0 to just past it.
    tween = StartRoutine(Slide(root->Height(), true));
}
