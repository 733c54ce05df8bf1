#include "content/downloads/DownloadBar.h"

#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "ui/animation/ProgressAnimator.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/widgets/SizeFill.h"

DESCRIBE(DownloadBar) {
    FIELDS(m_fill, m_label, m_snail);
}

std::string DownloadBar::BytesToMegaBytes(double bytes) {
    constexpr double BytesPerMegaByte = 1024 * 1024;
    return ToText(bytes / BytesPerMegaByte, "F2");
}

void DownloadBar::Show(double bytesLoaded, double bytesTotal) {
    m_label->SetArguments({{"downloaded", BytesToMegaBytes(bytesLoaded)}, {"total", BytesToMegaBytes(bytesTotal)}});
    const float fill = bytesTotal > 0 ? static_cast<float>(bytesLoaded / bytesTotal) : 0;
    m_fill->SetFill(fill);
    if (fill > m_farthestFill) LeadSnail(m_farthestFill = fill);
}

void DownloadBar::OnEnable() {
    m_snail->Create();
}

void DownloadBar::LeadSnail(float fill) {
    constexpr float PatienceSeconds = 3;
    if (fill >= 1) {
        m_doze.Clear();
        return m_snail->Treasure();
    }
    if (!std::exchange(m_isSnailAwake, true)) m_snail->Move();
    m_doze = After(this, Seconds(PatienceSeconds), [this] {
        m_isSnailAwake = false;
        m_snail->FallAsleep();
    });
}
