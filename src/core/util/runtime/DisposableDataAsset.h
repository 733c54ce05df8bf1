#pragma once

#include "engine/inject/ServiceHooks.h"
#include "engine/scene/DataAsset.h"

// The base of managers and configurations that a context makes as copies of an authored asset. Disposing one destroys
// the copy, and with it all that it owns; an override releases the rest and then calls this.
class DisposableDataAsset : public DataAsset, public IDisposable {
    DESCRIBED(DisposableDataAsset, DataAsset)

public:
    void Dispose() override;
};
