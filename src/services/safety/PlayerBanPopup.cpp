/*
 * Fills the ban popup's text with the reason code and the end of the ban in the device's local
 * time.
 */
#include "services/safety/PlayerBanPopup.h"

#include "engine/device/Device.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Engine.h"
#include "ui/localization/Localizer.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(PlayerBanPopup) {
    FIELDS(m_info);
    METHODS(CloseApplication);
}

void PlayerBanPopup::Setup(int reason, DateTime bannedUntil) {
    const DateTime localEnd = bannedUntil.AddMinutes(Device::Current().Profile().utcOffsetMinutes);
    // The code is a name, not an amount: its digits stay together.
    m_info->SetArguments({{"reason", std::to_string(reason)}, {"time", Kestrom::Localizer::DateAndTime(localEnd)}});
    // Compares the year alone, so a date anywhere in the largest year counts as permanent.
    if (bannedUntil.Year() == DateTime::MaxValue().Year()) m_info->SetText("PLAYERSAFETY/banPermanent");
}

void PlayerBanPopup::CloseApplication() {
    Engine::RequestQuit();
}
