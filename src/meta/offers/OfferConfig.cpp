/*
 * Registers the offer map and the wrapper's data for reflection.
 */
#include "meta/offers/OfferConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(OfferConfigData) {
    FIELDS(Offers);
}

DESCRIBE(OfferConfig) {
    FIELDS(m_data);
}
