/*
 * Shows the rules with the race's number of levels filled in, and closes on a click of the overlay
 * button, which Init wires after the base popup's own Init.
 */
#include "meta/events/race/RaceEventTutorialPopup.h"

#include <stdexcept>

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(RaceEventTutorialPopup) {
    FIELDS(m_tutorialText, m_overlayButton);
}

void RaceEventTutorialPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_overlayButton->Clicks().Subscribe(m_disposables, [this] { Close(); });
}

void RaceEventTutorialPopup::Setup(const std::shared_ptr<RaceEventResponse>& evt) {
    if (!evt) throw std::invalid_argument("evt");
    m_tutorialText->SetArgument("LevelsNumber", evt->TotalNumberOfLevels);
}
