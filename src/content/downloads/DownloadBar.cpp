/*
 * Draws a download's progress as a fill, a label in megabytes and a snail. Show turns byte counts
 * into label and fill, and calls LeadSnail when the fill passes the farthest one so far. LeadSnail
 * wakes the snail and sets anew the three-second timer that puts it to sleep.
 */
#include "content/downloads/DownloadBar.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "ui/animation/ProgressAnimator.h"
#include "ui/localization/ILocalizer.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/widgets/SizeFill.h"

DESCRIBE(DownloadBar) {
    FIELDS(m_progressBarFill, m_progressLabel, m_snail);
    INJECTS(m_localizer);
}

std::string DownloadBar::BytesToMegaBytes(double bytes, std::string_view locale) {
    constexpr double BytesPerMegaByte = 1024 * 1024;
    // 4,823,450 bytes divided by 1,048,576 give "4.60".
    std::string text = ToText(bytes / BytesPerMegaByte, "F2");
    std::ranges::replace(text, '.', DecimalMark(locale));
    return text;
}

std::string DownloadBar::MegaBytes(double bytes) const {
    return BytesToMegaBytes(bytes, m_localizer ? std::string_view(m_localizer->CurrentLocale()) : std::string_view());
}

void DownloadBar::Show(double bytesLoaded, double bytesTotal) {
    m_progressLabel->SetArguments({{"downloaded", MegaBytes(bytesLoaded)}, {"total", MegaBytes(bytesTotal)}});
    const float fill = bytesTotal > 0 ? static_cast<float>(bytesLoaded / bytesTotal) : 0;
    m_progressBarFill->SetFill(fill);
    // A repeated or smaller fill leaves the timer running, so the snail dozes off although reports
    // still come.
    if (fill > m_farthestFill) LeadSnail(m_farthestFill = fill);
}

void DownloadBar::ShowStart(double bytesTotal) {
    Show(0, bytesTotal);
    // Has to follow Show, which has just written a zero with two decimals here.
    m_progressLabel->SetArgument("downloaded", "0");
}

void DownloadBar::OnEnable() {
    m_snail->Create();
}

void DownloadBar::LeadSnail(float fill) {
    constexpr float PatienceSeconds = 3;
    if (fill >= 1) {
        // Without this the pending timer would put the snail to sleep after it has reached the
        // treasure.
        m_doze.Clear();
        return m_snail->Treasure();
    }
    if (!std::exchange(m_isSnailAwake, true)) m_snail->Move();
    m_doze = After(this, Seconds(PatienceSeconds), [this] {
        m_isSnailAwake = false;
        m_snail->FallAsleep();
    });
}
