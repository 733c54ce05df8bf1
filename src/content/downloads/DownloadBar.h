#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class LocalizedRichText;
class SizeFill;

// A progress bar with a label that takes the megabytes "downloaded" and "total".
class DownloadBar : public Behaviour {
    DESCRIBED(DownloadBar, Behaviour)

public:
    // With two decimals.
    static std::string BytesToMegaBytes(double bytes);

    void Show(double bytesLoaded, double bytesTotal);

private:
    Ref<SizeFill> m_fill;
    Ref<LocalizedRichText> m_label;
};
