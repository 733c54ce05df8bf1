#include "content/catalog/SkerryBundleProvider.h"

#include "backend/session/LoginState.h"
#include "backend/session/SkerryService.h"
#include "backend/session/SkerryServices.h"
#include "content/backend/LoginOutcomes.h"
#include "content/backend/SkerryAssetUtils.h"
#include "content/backend/SkerryAssets.h"
#include "content/downloads/AssetDownloadCache.h"
#include "core/util/logging/Debug.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetLocation.h"
#include "engine/assets/AssetPackage.h"
#include "engine/async/Task.h"
#include "engine/base/Files.h"

namespace {

// False when there is no such file, or it is no bundle.
bool TryCompleteFrom(BundleRequest& request, const std::string& path) {
    if (!Files::Exists(path)) return false;
    try {
        request.Complete(AssetPackage::OpenBundle(path));
        return true;
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("[SkerryBundleProvider] {0}", error.what());
        return false;
    }
}

void AnswerFromDevice(BundleRequest& request, bool hasOfflineBackup) {
    const AssetLocation& location = request.Location();
    if (TryCompleteFrom(request, SkerryAssetUtils::GetAssetPath(location.primaryKey))) return;
    if (hasOfflineBackup && TryCompleteFrom(request, location.internalId)) return;

    request.Fail(
        std::make_exception_ptr(AssetError("Could not download asset '" + location.primaryKey +
                                           "', we are not logged in, there is no cached or offline asset saved")));
}

Routine DownloadRoutine(Ref<BundleRequest> request, bool hasOfflineBackup) {
    if (co_await LoginOutcomes::UntilLoggedIn(*SkerryService::Instance()).First() == LoginState::LoggedIn) {
        const auto showProgress = [request](const SkerryAssets::DownloadProgress& progress) {
            request->SetProgress(
                {static_cast<int64_t>(progress.bytesLoaded), static_cast<int64_t>(progress.bytesTotal)});
        };
        try {
            co_await SkerryServices::Instance()->SkerryAssets()->LoadAsset(request->Location().primaryKey,
                                                                           {request, showProgress});
        } catch (const std::exception& error) {
            Debug::LogErrorFormat("[SkerryBundleProvider] {0}", error.what());
        }
    }
    // A fetch leaves its file where the earlier copy was.
    if (!request->IsAnswered()) AnswerFromDevice(*request, hasOfflineBackup);
}

} // namespace

void SkerryBundleProvider::Provide(Ref<BundleRequest> request) {
    DownloadRoutine(request, HasOfflineBackup()).Start(request);
}

void SkerryBundleProvider::Hurry(Ref<BundleRequest> request) {
    AnswerFromDevice(*request, HasOfflineBackup());
}

void ConsentSkerryBundleProvider::Provide(Ref<BundleRequest> request) {
    if (!AssetDownloadCache::HasDownloadConsent()) {
        throw AssetError("We don't have download consent, but we tried to download anyway");
    }
    SkerryBundleProvider::Provide(request);
}
