/*
 * Disposes of an asset by handing the object itself to Destroy.
 */
#include "core/util/runtime/DisposableDataAsset.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"

DESCRIBE(DisposableDataAsset) {}

void DisposableDataAsset::Dispose() {
    Destroy(this);
}
