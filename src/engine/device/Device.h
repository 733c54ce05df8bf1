#pragma once

#include "engine/device/IDevice.h"

namespace Device {

// The device of this run.
IDevice& Current();

} // namespace Device
