/*
 * Shows the life count and the countdown, reading both from the life manager: the count on each
 * refill, the time once a second.
 */
#include "meta/events/slt/SLTLivesView.h"

#include <string>

#include "engine/async/Streams.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/text/Label.h"
#include "meta/events/slt/SLTLifeManager.h"
#include "ui/widgets/TimeCounter.h"

DESCRIBE(SLTLivesView) {
    FIELDS(m_timeCounter);
    OPTIONAL_FIELDS(m_livesText, m_livesFullText);
    INJECTS(m_lifeManager);
}

void SLTLivesView::Setup() {
    UpdateLivesText();
    if (m_lifeManager->GetTimeToNextLife().TotalSeconds() >= 0) {
        ShowCountdown();
    } else {
        m_timeCounter->Hide();
    }
    m_lifeManager->LifeRefillObservable().Subscribe(m_disposables, [this] { UpdateLivesText(); });
    // Also picks up a countdown that starts after Setup, as when a refill leaves lives still
    // missing. It never hides the counter; UpdateLivesText does that when the lives are full.
    Streams::Interval(RealSeconds(1)).Subscribe(m_disposables, [this] {
        if (m_lifeManager->GetTimeToNextLife().TotalSeconds() >= 0) ShowCountdown();
    });
}

void SLTLivesView::ShowCountdown() {
    m_timeCounter->ShowEndTimeCountdown(m_lifeManager->GetTimeToNextLife(), false);
}

// Either text may be missing from the layout.
void SLTLivesView::UpdateLivesText() {
    if (m_livesText) m_livesText->SetText(std::to_string(m_lifeManager->Lives()));
    const bool full = m_lifeManager->Lives() == m_lifeManager->MaxLives();
    if (m_livesFullText) m_livesFullText->SetActive(full);
    if (full) m_timeCounter->Hide();
}
