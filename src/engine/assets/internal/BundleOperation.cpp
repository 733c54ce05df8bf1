#include "engine/assets/internal/BundleOperation.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetStore.h"

BundleOperation::BundleOperation(const AssetLocation& location, std::shared_ptr<BundleProvider> provider)
    : AssetOperation(location.primaryKey, {}, nullptr),
      m_provider(std::move(provider)),
      m_request(std::make_unique<BundleRequest>(location)) {}

void BundleOperation::AskProvider() {
    CallProvider(&BundleProvider::Provide);
}

void BundleOperation::Hurry() {
    if (!m_request->IsAnswered()) {
        CallProvider(&BundleProvider::Hurry);
        m_request->Fail(std::make_exception_ptr(AssetError("Cannot wait for the download of " + Name())));
    }
}

std::any BundleOperation::DoWork() {
    AssetStore::Current().Mount(m_request->Answer());
    return {};
}

void BundleOperation::OnReleased() {
    CallProvider(&BundleProvider::Release);
    if (Status() == AssetStatus::Succeeded) {
        AssetStore::Current().Unmount(*m_request->Answer());
    }
    m_request.reset();
}

void BundleOperation::CallProvider(void (BundleProvider::*method)(Ref<BundleRequest>)) {
    try {
        (*m_provider.*method)(m_request.get());
    } catch (...) {
        m_request->Fail(std::current_exception());
    }
}
