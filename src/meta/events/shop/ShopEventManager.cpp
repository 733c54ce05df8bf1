#include "meta/events/shop/ShopEventManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ShopEventManager) {}
