#pragma once

#include <string>

#include "engine/async/Subscription.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class LocalizedRichText;
class ProgressAnimator;
class SizeFill;

// A progress bar with a label that takes the megabytes "downloaded" and "total". A snail rides on the end of its
// fill, and dozes while nothing arrives.
class DownloadBar : public Behaviour {
    DESCRIBED(DownloadBar, Behaviour)

public:
    // With two decimals.
    static std::string BytesToMegaBytes(double bytes);

    void Show(double bytesLoaded, double bytesTotal);

private:
    void OnEnable() override;
    void LeadSnail(float fill);

    Ref<SizeFill> m_fill;
    Ref<LocalizedRichText> m_label;
    Ref<ProgressAnimator> m_snail;

    float m_farthestFill = 0;
    bool m_isSnailAwake = false;
    SubscriptionSlot m_doze;
};
