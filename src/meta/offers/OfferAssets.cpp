/*
 * Loads an offer's templates through the cache. A failed load is logged and turned into a stream
 * that ends without a value, so callers get neither a look nor an error to handle.
 */
#include "meta/offers/OfferAssets.h"

#include "core/util/logging/Debug.h"
#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"

DESCRIBE(OfferAssets) {
    OPTIONAL_FIELDS(m_offerPopup, m_offerButton, m_offerDisplay, m_freeOfferDisplay, m_offerPopupSeasonal);
}

Observable<Ref<OfferAssets>> OfferAssets::Load(IAddressableCache& cache, const std::string& assetTag,
                                               AutoRelease mode) {
    return cache.LoadAsset<OfferAssets>(assetTag, mode).First().Catch<std::exception>([](const std::exception& error) {
        Debug::LogException(error);
        return Streams::Empty<Ref<OfferAssets>>();
    });
}
