#include "engine/assets/internal/BundleOperation.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/PerRun.h"
#include "engine/scene/AssetLoans.h"

namespace {

// The file that each bundled asset last came from, by the asset's kind and name.
PerRun<std::map<std::string, std::string>> s_origins;

// A catalog that arrives in the middle of a run may put a newer bundle in the place of one that has been used.
void ForgetWhatIsReplaced(const AssetPackage& bundle, const std::string& file) {
    for (const std::string& kind : bundle.Kinds()) {
        for (const std::string& name : bundle.Names(kind)) {
            const std::string before = std::exchange((*s_origins)[AssetPackage::EntryPath(kind, name)], file);
            if (!before.empty() && before != file) {
                AssetLoans::Forget(name);
            }
        }
    }
}

} // namespace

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
    ForgetWhatIsReplaced(*m_request->Answer(), Name());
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
