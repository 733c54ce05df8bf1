/*
 * Keeps the first answer to a bundle request, whether a bundle or a failure, drops later ones
 * silently, and by default answers from the shipped copy.
 */
#include "engine/assets/BundleProvider.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPackage.h"

void BundleRequest::Complete(std::shared_ptr<AssetPackage> bundle) {
    // A null bundle is turned into a failure, so the waiting side gets an error instead of a null
    // answer.
    if (!bundle) {
        Fail(std::make_exception_ptr(AssetError("The provider gave no bundle for " + m_location.primaryKey)));
    } else if (!IsAnswered()) {
        m_bundle = std::move(bundle);
    }
}

void BundleRequest::Fail(std::exception_ptr failure) {
    if (!IsAnswered()) {
        m_failure = std::move(failure);
    }
}

const std::shared_ptr<AssetPackage>& BundleRequest::Answer() const {
    if (m_failure) {
        std::rethrow_exception(m_failure);
    }
    return m_bundle;
}

void BundleProvider::Provide(Ref<BundleRequest> request) {
    request->Complete(AssetPackage::OpenBundle(request->Location().internalId));
}
