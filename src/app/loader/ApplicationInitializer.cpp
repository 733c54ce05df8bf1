/*
 * Asks the current device to stay awake when the context starts.
 */
#include "app/loader/ApplicationInitializer.h"

#include "engine/device/Device.h"
#include "engine/reflect/Describe.h"

DESCRIBE(ApplicationInitializer) {}

void ApplicationInitializer::OnContextStart() {
    Device::Current().SetKeepAwake(true);
}
