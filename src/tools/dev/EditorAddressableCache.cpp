/*
 * Fails a load by throwing from the call itself, so the caller gets no observable to subscribe to.
 */
#include "tools/dev/EditorAddressableCache.h"

#include <stdexcept>

Observable<std::map<std::string, RefBase>> EditorAddressableCache::LoadAllErased(const Keys&, const TypeInfo&,
                                                                                 AutoRelease, bool) {
    throw std::logic_error("The development asset cache loads nothing.");
}
