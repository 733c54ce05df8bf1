/*
 * Presents the streak as stages or as an orb meter, whichever the manager asks for. Init shows the
 * current level at once. The introduction is meant to run after it: it puts the view back to an
 * earlier state, hides the ways out, waits, and animates the step before it shows them again.
 */
#include "level/results/winstreak/WinStreakInfoPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "level/results/winstreak/IWinStreakManager.h"
#include "level/results/winstreak/WinStreakMeter.h"
#include "level/results/winstreak/WinStreakStage.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(WinStreakInfoPopup) {
    FIELDS(m_orbsOnly, m_winStreakStage, m_winStreakBrisa, m_winStreakOriginal, m_headerText, m_tapToContinue,
           m_delayCloseButtonFTUE);
    OPTIONAL_FIELDS(m_meters, m_confetti, m_closeButton);
    INJECTS(m_winStreakManager);
    METHODS(InitFTUE);
}

void WinStreakInfoPopup::Init(const ContentTable& content) {
    Super::Init(content);
    RefreshMeters();
    SetWinStreakABTest(m_winStreakManager->ShowsStages());
}

DESCRIBE(WinStreakInfoPopup::WinStreakABTest) {
    FIELDS(m_container);
    OPTIONAL_FIELDS(m_speech);
}

Ref<WinStreakMeter> WinStreakInfoPopup::OrbMeter() const {
    // Inactive objects are searched too, so the meter is found even while its holder is switched
    // off.
    return m_orbsOnly.m_container->GetComponentInChildren<WinStreakMeter>(Inactive::Include);
}

void WinStreakInfoPopup::RefreshMeters() {
    constexpr float EmptyFill = 0.2f;
    for (const Ref<Image>& meter : m_meters) {
        // An empty streak still fills a fifth of the image: 0 gives 0.2, 0.5 gives 0.6 and 1 gives
        // 1.
        meter->SetFillAmount(EmptyFill + (1 - EmptyFill) * m_winStreakManager->FillPercentage());
    }
}

void WinStreakInfoPopup::SetWinStreakABTest(bool newWsBrisa) {
    m_winStreakBrisa->SetActive(newWsBrisa);
    m_winStreakOriginal->SetActive(!newWsBrisa);
    newWsBrisa ? m_winStreakStage->Init(0, m_winStreakManager->Level()) : OrbMeter()->Init();
}

Routine WinStreakInfoPopup::Introduce() {
    // Read once, so the look that is reset here is also the one animated after the wait.
    const bool showsStages = m_winStreakManager->ShowsStages();
    showsStages ? m_winStreakStage->Init(0, 0) : OrbMeter()->SetPreviousState();
    ShowWaysOut(false);
    if (m_confetti) {
        m_confetti->SetActive(true);
    }
    m_headerText->SetText("WINSTREAK/winStreakPopupTitleBrisaFTUE");
    co_await Seconds(m_delayCloseButtonFTUE);

    if (showsStages) {
        co_await m_winStreakStage->UpdateSequence();
    } else {
        co_await OrbMeter()->AnimateMeter();
    }
    // Reached only when the animation has ended, so neither way out is shown before that.
    ShowWaysOut(true);
}

void WinStreakInfoPopup::ShowWaysOut(bool shown) {
    m_tapToContinue->SetActive(shown);
    if (m_closeButton) {
        m_closeButton->SetActive(shown);
    }
}
