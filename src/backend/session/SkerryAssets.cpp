#include "backend/session/SkerryAssets.h"

#include "backend/kit/Session.h"
#include "backend/session/LoginState.h"
#include "backend/session/SkerryAssetUtils.h"
#include "core/util/logging/Debug.h"
#include "engine/async/StreamError.h"
#include "engine/async/Streams.h"
#include "engine/async/Subject.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/Time.h"

namespace {

using ErrorCode = Skerry::Assets::ErrorCode;

constexpr TimeSpan META_DATA_REFRESH_RATE = TimeSpan::FromMinutes(10);

DateTime Now() {
    return DateTime::FromUnixMilliseconds(Time::UtcMilliseconds());
}

const char* NameOf(ErrorCode code) {
    return code == ErrorCode::ErrorAssetNotFound ? "ErrorAssetNotFound" : "ErrorOther";
}

std::string Lines(const SkerryAssets::Names& names) {
    return names.empty() ? "" : "\n" + Strings::Join(names, "\n");
}

SkerryAssets::Names NotListed(const SkerryAssets::Names& names, const SkerryAssets::Metadata& metadata) {
    SkerryAssets::Names missing;
    std::ranges::copy_if(names, std::back_inserter(missing),
                         [&](const auto& name) { return !metadata.contains(name); });
    return missing;
}

SkerryAssets::SkerryAssetsException Missing(ErrorCode code, const std::string& wanted, const std::string& missing) {
    return {code, Format("[{0}] Tried to download: {1}\nMissing: {2}", NameOf(code), wanted, missing)};
}

std::vector<Skerry::Assets::Info> InfosOf(const SkerryAssets::Names& names, const SkerryAssets::Metadata& metadata) {
    if (const SkerryAssets::Names missing = NotListed(names, metadata); !missing.empty()) {
        throw SkerryAssets::MissingAssets(ErrorCode::ErrorAssetNotFound, names, missing);
    }
    std::vector<Skerry::Assets::Info> infos;
    for (const std::string& name : names) {
        infos.push_back(metadata.at(name));
    }
    return infos;
}

// Any other name would lead out of the local folder, and counts as not listed.
SkerryAssets::Metadata WithPlainNamesOnly(SkerryAssets::Metadata metadata) {
    std::erase_if(metadata, [](const auto& entry) { return !SkerryAssetUtils::IsPlainFileName(entry.first); });
    return metadata;
}

Observable<SkerryAssets::Metadata> Within(int timeoutSeconds, const Observable<SkerryAssets::Metadata>& listing) {
    return timeoutSeconds > 0 ? listing.Timeout(RealSeconds(timeoutSeconds)) : listing;
}

} // namespace

SkerryAssets::DownloadProgress SkerryAssets::DownloadProgress::ResetDownloadCaller(const void* newCaller) const {
    DownloadProgress copy = *this;
    copy.caller = newCaller;
    return copy;
}

SkerryAssets::SkerryAssets(Skerry::Session& session, bool enableResume)
    : m_assets(std::make_unique<Skerry::Assets>(session, enableResume)) {
    EventManager::Connect<SkerryLoginStatus>(m_lifeTimeCancellationTokenSource,
                                             [this](const SkerryLoginStatus& status) {
                                                 if (status.State == LoginState::LoggedIn) LoadMetaData();
                                             });
}

SkerryAssets::~SkerryAssets() = default;

void SkerryAssets::Dispose() {
    m_lifeTimeCancellationTokenSource.End();
    m_assets.reset();
    m_metadata.reset();
}

void SkerryAssets::LoadMetaData() {
    if (m_metadata || m_refreshMetaDataTask.IsActive()) return;

    const auto onLoaded = [this](const Metadata& metadata) {
        m_metadata = metadata;
        EventManager::Send(SkerryAssetMetadataUpdated());
    };
    m_refreshMetaDataTask = LoadMetaDataFromSkerry().Subscribe(
        m_lifeTimeCancellationTokenSource, onLoaded,
        [](const StreamError& error) { DEBUG_WARNING("[SkerryAssets] {0}", error.Message()); });
}

bool SkerryAssets::IsMetaDataFresh() const {
    return m_metadata && Now() - m_lastMetaDataUpdate < META_DATA_REFRESH_RATE;
}

Observable<SkerryAssets::Metadata> SkerryAssets::LoadMetaDataObservable() {
    if (IsMetaDataFresh()) return Streams::Just(*m_metadata);

    return LoadMetaDataFromSkerry().Do([this](const Metadata& metadata) {
        m_metadata = metadata;
        m_lastMetaDataUpdate = Now();
    });
}

Observable<SkerryAssets::Metadata> SkerryAssets::EnsureMetaDataObservable(const Names& names) {
    if (m_metadata && NotListed(names, *m_metadata).empty()) return Streams::Just(*m_metadata);
    return LoadMetaDataObservable();
}

// While the list is fresh and names what is asked for, the download is made from its entries at once: passed along as
// a stream's value, the whole list would be copied for every load.
Observable<SkerryAssets::Paths> SkerryAssets::LoadAsset(const std::string& name, ProgressCallback progress,
                                                        int timeoutSeconds) {
    if (IsMetaDataFresh() && m_metadata->contains(name)) {
        return SkerryAssetUtils::DownloadAsset(m_metadata->at(name), timeoutSeconds, AsCaller(progress));
    }
    return Within(timeoutSeconds, LoadMetaDataObservable())
        .SelectObservable([name, reporter = AsCaller(progress), timeoutSeconds](const Metadata& metadata) {
            if (!metadata.contains(name)) throw Missing(ErrorCode::ErrorAssetNotFound, name, name);
            return SkerryAssetUtils::DownloadAsset(metadata.at(name), timeoutSeconds, reporter);
        });
}

Observable<SkerryAssets::Paths> SkerryAssets::LoadAsset(const Names& names, ProgressCallback progress,
                                                        int timeoutSeconds) {
    if (m_metadata && NotListed(names, *m_metadata).empty()) {
        return SkerryAssetUtils::DownloadAssets(InfosOf(names, *m_metadata), timeoutSeconds, AsCaller(progress));
    }
    return Within(timeoutSeconds, EnsureMetaDataObservable(names))
        .SelectObservable([names, reporter = AsCaller(progress), timeoutSeconds](const Metadata& metadata) {
            return SkerryAssetUtils::DownloadAssets(InfosOf(names, metadata), timeoutSeconds, reporter);
        });
}

Task<bool> SkerryAssets::RemoveObsoleteAssets() {
    if (!m_assets) co_return false;

    const ReplaySubject<bool> done;
    m_assets->RemoveObsoleteAssets({this, [done] { done.CompleteWith(true); }},
                                   {this, [done] { done.CompleteWith(false); }});
    co_return co_await done;
}

std::string SkerryAssets::FormatErrorMessage(const Names& assetList, const Names& missingAssets, ErrorCode errorCode,
                                             const std::string& errorMessage) {
    return Format("[{0}] {1}\nTried to download: {2}\nMissing: {3}", NameOf(errorCode), errorMessage, Lines(assetList),
                  Lines(missingAssets));
}

SkerryAssets::SkerryAssetsException SkerryAssets::MissingAssets(ErrorCode code, const Names& wanted,
                                                                const Names& missing) {
    return Missing(code, Lines(wanted), Lines(missing));
}

// A relogin replaces the session, so whoever still waits on this one is failed instead of being left waiting.
Observable<SkerryAssets::Metadata> SkerryAssets::LoadMetaDataFromSkerry() {
    return Streams::Create<Metadata>([this,
                                      session = Owner(m_lifeTimeCancellationTokenSource)](Observer<Metadata> observer) {
        const Owner::ListenerId watch = session.OnEnd(
            [observer] { observer.Fail(SkerryAssetsException(ErrorCode::ErrorOther, "The session has ended")); });
        observer.OnDispose([session, watch] { session.Forget(watch); });
        if (!session.IsAlive()) return;

        const auto onError = [observer](const Names& wanted, const Names& missing, ErrorCode code,
                                        const std::string& message) {
            observer.Fail(SkerryAssetsException(code, FormatErrorMessage(wanted, missing, code, message)));
        };
        m_assets->LoadMetadata(
            {session, [observer](const Metadata& metadata) { observer.CompleteWith(WithPlainNamesOnly(metadata)); }},
            {session, onError});
    });
}

SkerryAssets::ProgressCallback SkerryAssets::AsCaller(const ProgressCallback& progress) const {
    if (!progress) return {};
    return {progress.GetOwner(),
            [this, progress](const DownloadProgress& status) { progress(status.ResetDownloadCaller(this)); }};
}
