#pragma once

#include "economy/gifts/GenericGiftPopup.h"
#include "engine/reflect/Described.h"

// A gift for fetching a new version.
class UpdateAvailablePopup : public GenericGiftPopup {
    DESCRIBED(UpdateAvailablePopup, GenericGiftPopup)
};

// A gift for having installed it.
class UpdateInstalledGiftPopup : public GenericGiftPopup {
    DESCRIBED(UpdateInstalledGiftPopup, GenericGiftPopup)
};
