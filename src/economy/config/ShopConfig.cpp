/*
 * Describes m_data, the field that holds each configuration's content, for reflection.
 */
#include "economy/config/ShopConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ShopConfig) {
    FIELDS(m_data);
}

DESCRIBE(ShopOrderConfig) {
    FIELDS(m_data);
}
