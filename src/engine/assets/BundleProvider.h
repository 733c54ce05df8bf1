#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetLocation.h"

#include <exception>
#include <memory>

class AssetPackage;

// The wish for one bundle, from KeyedAssets to a provider. The first answer holds.
//
// It lasts until nothing wants the bundle any more, so it is the owner for the work of fetching it.
class BundleRequest : public Object {
public:
    explicit BundleRequest(AssetLocation location) : m_location(std::move(location)) {}

    const AssetLocation& Location() const { return m_location; }

    BundleProgress Progress() const { return m_progress; }
    void SetProgress(BundleProgress progress) { m_progress = progress; }

    // Takes what AssetPackage::OpenBundle gives.
    void Complete(std::shared_ptr<AssetPackage> bundle);
    void Fail(std::exception_ptr failure);

    bool IsAnswered() const { return m_bundle || m_failure; }
    // Throws the failure, if that was the answer.
    const std::shared_ptr<AssetPackage>& Answer() const;

private:
    AssetLocation m_location;
    BundleProgress m_progress;
    std::shared_ptr<AssetPackage> m_bundle;
    std::exception_ptr m_failure;
};

// Fetches the bundles that a catalog gives its id. This base class opens the copy that ships with the game, and stands
// in for any id that has no provider. What a method throws fails the request.
class BundleProvider {
public:
    virtual ~BundleProvider() = default;

    // Answers the request, at once or in a later frame.
    virtual void Provide(Ref<BundleRequest> request);
    // Someone is waiting within this frame: the request fails unless this answers it, from a local copy for instance.
    virtual void Hurry(Ref<BundleRequest> request) {}
    // Nothing wants the bundle any more. It is unloaded, and the request ends, right after this.
    virtual void Release(Ref<BundleRequest> request) {}
};
