#include "services/safety/PlayerBanPopup.h"

#include "engine/device/Device.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Engine.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(PlayerBanPopup) {
    FIELDS(m_info);
    METHODS(CloseApplication);
}

void PlayerBanPopup::Setup(int reason, DateTime bannedUntil) {
    const DateTime localEnd = bannedUntil.AddMinutes(Device::Current().Profile().utcOffsetMinutes);
    m_info->SetArguments({{"reason", reason}, {"time", localEnd.ToString("yyyy-MM-dd HH:mm")}});
    if (bannedUntil.Year() == DateTime::MaxValue().Year()) m_info->SetText("PLAYERSAFETY/banPermanent");
}

void PlayerBanPopup::CloseApplication() {
    Engine::RequestQuit();
}
