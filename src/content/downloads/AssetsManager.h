#pragma once

#include "core/events/EventManager.h"
#include "core/events/records/BackendEvents.h"
#include "engine/base/Files.h"
#include "engine/base/Object.h"
#include "engine/device/Folders.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

// Something that the splash waits for, once it has sent StartContentDownload.
class IContentDownloader {
public:
    virtual ~IContentDownloader() = default;
    virtual bool IsContentReady() const = 0;
};

// All content downloaders as one.
class AssetsManager : public Object {
    DESCRIBED(AssetsManager, Object)

public:
    using StartContentDownload = ::StartContentDownload;

    bool IsContentReady() const;
    void DeleteDownloadedAssets();

private:
    InjectAll<IContentDownloader> m_downloaders;
    // Where the backend's downloads are kept.
    std::string m_assetsDataPath = Files::Join(Folders::Persistent(), "Skerry");
};
