#pragma once

#include <memory>
#include <string>

#include "content/levels/LevelBalancer.h"
#include "engine/async/ReactiveValue.h"
#include "engine/async/Task.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class IDownloadProgress;
class SkerryService;
class SkerryServices;

// Fetches the server's balancing of the levels, once in a run. The last good file stands in only when the player is
// logged out, or the backend lists none.
class LevelModificationDownloader : public Object, public IStartable {
    DESCRIBED(LevelModificationDownloader, Object)

public:
    void OnContextStart() override;

    // Null while there is none.
    const ReactiveValue<std::shared_ptr<const ::LevelBalancer>>& LevelBalancer() const { return m_levelBalancer; }

private:
    Routine Load();
    Routine Download();
    void Read(const std::string& path);
    void ReadCached();

    Inject<SkerryService> m_skerryService;
    Inject<SkerryServices> m_skerryServices;
    Inject<IDownloadProgress> m_downloadProgress;

    ReactiveValue<std::shared_ptr<const ::LevelBalancer>> m_levelBalancer;
};
