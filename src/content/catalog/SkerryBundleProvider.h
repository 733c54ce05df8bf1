#pragma once

#include "engine/assets/BundleProvider.h"
#include "engine/base/Ref.h"

// Serves the bundles that also ship with the build: from the backend, else as an earlier fetch left them, else the
// build's own copy.
class SkerryBundleProvider : public BundleProvider {
public:
    static constexpr const char* ProviderId = "SkerryBundleProvider";

    void Provide(Ref<BundleRequest> request) override;
    void Hurry(Ref<BundleRequest> request) override;

private:
    virtual bool HasOfflineBackup() const { return true; }
};

// Serves the chapters that are only fetched with the player's consent, and of which the build has no copy.
class ConsentSkerryBundleProvider : public SkerryBundleProvider {
public:
    static constexpr const char* ProviderId = "ConsentSkerryBundleProvider";

    void Provide(Ref<BundleRequest> request) override;

private:
    bool HasOfflineBackup() const override { return false; }
};
