#include "content/downloads/DownloadBar.h"

#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/widgets/SizeFill.h"

DESCRIBE(DownloadBar) {
    FIELDS(m_fill, m_label);
}

std::string DownloadBar::BytesToMegaBytes(double bytes) {
    constexpr double BytesPerMegaByte = 1024 * 1024;
    return ToText(bytes / BytesPerMegaByte, "F2");
}

void DownloadBar::Show(double bytesLoaded, double bytesTotal) {
    m_label->SetArguments({{"downloaded", BytesToMegaBytes(bytesLoaded)}, {"total", BytesToMegaBytes(bytesTotal)}});
    m_fill->SetFill(bytesTotal > 0 ? static_cast<float>(bytesLoaded / bytesTotal) : 0);
}
