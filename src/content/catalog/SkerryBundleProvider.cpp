/*
 * Answers bundle requests from the backend or from files on the device. Provide starts a routine
 * that waits for the login outcome, fetches when logged in, and then opens what the device has.
 * Hurry skips the wait and the fetch. Both wrap the request in a short-lived resource object that
 * completes or fails it, and HasOfflineBackup decides whether the build's copy counts as a source.
 */
#include "content/catalog/SkerryBundleProvider.h"

#include "backend/session/LoginState.h"
#include "backend/session/SkerryAssetUtils.h"
#include "backend/session/SkerryAssets.h"
#include "backend/session/SkerryService.h"
#include "backend/session/SkerryServices.h"
#include "content/backend/LoginOutcomes.h"
#include "content/downloads/AssetDownloadCache.h"
#include "core/util/logging/Debug.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetLocation.h"
#include "engine/assets/AssetPackage.h"
#include "engine/async/Task.h"
#include "engine/base/Files.h"

namespace {

// Answers one request for a bundle from the first source that has it.
class SkerryBundleResource {
public:
    SkerryBundleResource(Ref<BundleRequest> request, bool offlineBackup)
        : m_provideHandle(std::move(request)), m_offlineBackup(offlineBackup) {}

    // The resource is taken by value, so the coroutine keeps its own copy across the waits, when
    // the caller's temporary is gone.
    static Routine DownloadRoutine(SkerryBundleResource resource) {
        const LoginState state = co_await LoginOutcomes::UntilLoggedIn(*SkerryService::Instance()).First();
        if (state == LoginState::LoggedIn) co_await resource.Fetch();
        // Fetch only leaves a file behind, which is opened here. A request that was answered
        // during the waits is left alone.
        if (!resource.m_provideHandle->IsAnswered()) resource.AnswerFromDevice();
    }

    void AnswerFromDevice() const {
        // The cached file goes before the build's copy, and the first that opens ends the search.
        if (LoadFromCache() || (m_offlineBackup && LoadFrom(m_provideHandle->Location().internalId))) return;
        m_provideHandle->Fail(
            std::make_exception_ptr(AssetError("Could not download asset '" + Name() +
                                               "', we are not logged in, there is no cached or offline asset saved")));
    }

private:
    const std::string& Name() const { return m_provideHandle->Location().primaryKey; }

    // It leaves its file where the cached copy is looked for.
    Routine Fetch() const {
        try {
            // The progress callback holds a copy of this object, and with it a reference to the
            // request.
            co_await SkerryServices::Instance()->SkerryAssets()->LoadAsset(
                Name(), {m_provideHandle, std::bind_front(&SkerryBundleResource::OnDownloadProgress, *this)});
        } catch (const std::exception& error) {
            Debug::LogErrorFormat("[SkerryBundleProvider] {0}", error.what());
        }
    }

    void OnDownloadProgress(const SkerryAssets::DownloadProgress& progress) const {
        m_provideHandle->SetProgress(
            {static_cast<int64_t>(progress.bytesLoaded), static_cast<int64_t>(progress.bytesTotal)});
    }

    bool LoadFromCache() const {
        return SkerryAssetUtils::IsPlainFileName(Name()) && LoadFrom(SkerryAssetUtils::GetAssetPath(Name()));
    }

    // False when there is no such file, or it is no bundle.
    bool LoadFrom(const std::string& path) const {
        if (!Files::Exists(path)) return false;
        try {
            // OpenBundle runs before Complete, so a file that is no bundle leaves the request open
            // for the next source.
            m_provideHandle->Complete(AssetPackage::OpenBundle(path));
            return true;
        } catch (const std::exception& error) {
            Debug::LogErrorFormat("[SkerryBundleProvider] {0}", error.what());
            return false;
        }
    }

    Ref<BundleRequest> m_provideHandle;
    // Whether the build has a copy of its own.
    bool m_offlineBackup;
};

} // namespace

void SkerryBundleProvider::Provide(Ref<BundleRequest> request) {
    SkerryBundleResource::DownloadRoutine({request, HasOfflineBackup()}).Start(request);
}

void SkerryBundleProvider::Hurry(Ref<BundleRequest> request) {
    SkerryBundleResource(request, HasOfflineBackup()).AnswerFromDevice();
}

void ConsentSkerryBundleProvider::Provide(Ref<BundleRequest> request) {
    // This throws out of Provide before any routine starts. Hurry has no such check, as it reads
    // only the device.
    if (!AssetDownloadCache::HasDownloadConsent()) {
        throw AssetError("We don't have download consent, but we tried to download anyway");
    }
    SkerryBundleProvider::Provide(request);
}
