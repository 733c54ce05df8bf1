#pragma once

#include <map>
#include "backend/session/SkerryAssets.h"
#include "engine/base/Object.h"
#include "engine/reflect/Described.h"

class AssetDownloadPopup;

class IDownloadProgress {
public:
    virtual ~IDownloadProgress() = default;
    virtual void Report(const SkerryAssets::DownloadProgress& progress) = 0;
    virtual void EndReport(const void* caller) = 0;
};

// Shows one popup for all the large downloads that run at a time.
class DownloadProgressManager : public Object, public IDownloadProgress {
    DESCRIBED(DownloadProgressManager, Object)

public:
    // A download up to this size is not worth showing.
    static constexpr double QuietDownloadBytes = 1'000'000;

    void Report(const SkerryAssets::DownloadProgress& progress) override;
    void EndReport(const void* caller) override;
    void Close();

private:
    Ref<AssetDownloadPopup> m_popup;
    std::map<const void*, SkerryAssets::DownloadProgress> m_callers;
    size_t m_doneCaller = 0;
};
