#pragma once

#include <string>
#include <string_view>

#include "engine/async/Subscription.h"
#include "engine/base/Ref.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class ILocalizer;
class LocalizedRichText;
class ProgressAnimator;
class SizeFill;

// A progress bar with a label that takes the megabytes "downloaded" and "total". A snail rides on the end of its
// fill, and dozes while nothing arrives.
class DownloadBar : public Behaviour {
    DESCRIBED(DownloadBar, Behaviour)

public:
    // With two decimals, and the decimal mark of the locale: "4,60" in German.
    static std::string BytesToMegaBytes(double bytes, std::string_view locale = {});
    // The same in the player's language.
    std::string MegaBytes(double bytes) const;

    void Show(double bytesLoaded, double bytesTotal);
    // Before the first byte: the count reads a plain 0.
    void ShowStart(double bytesTotal);

private:
    void OnEnable() override;
    void LeadSnail(float fill);

    Ref<SizeFill> m_progressBarFill;
    Ref<LocalizedRichText> m_progressLabel;
    Ref<ProgressAnimator> m_snail;
    InjectOptional<ILocalizer> m_localizer;

    float m_farthestFill = 0;
    bool m_isSnailAwake = false;
    SubscriptionSlot m_doze;
};
