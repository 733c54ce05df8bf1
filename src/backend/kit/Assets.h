#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/kit/Service.h"
#include "engine/base/Delegate.h"

namespace Skerry {

// The list of the app's remote asset files, and the local folder in which downloaded ones lie.
class Assets : public Service {
public:
    enum class ErrorCode { ErrorAssetNotFound = -1, ErrorOther = -100 };

    struct Info {
        std::string Name;
        std::string Hash; // MD5, as lower-case hex.
        std::string CdnUrl;
        std::int64_t Size = 0;
        std::int64_t Modified = 0;
    };

    using Names = std::vector<std::string>;
    using Metadata = std::map<std::string, Info>;
    using MetadataCallback = Delegate<void(const Metadata&)>;
    using MetadataErrorCallback =
        Delegate<void(const Names& requested, const Names& missing, ErrorCode, const std::string&)>;

    // Transfers are never resumed part-way, whatever `enableResume` asks.
    Assets(Session& session, bool enableResume);

    // An asset whose name would lead out of the local folder is left out, as if it were not there.
    void LoadMetadata(MetadataCallback onSuccess, MetadataErrorCallback onError);
    void LoadMetadata(const Names& names, MetadataCallback onSuccess, MetadataErrorCallback onError);
    void RemoveObsoleteAssets(Delegate<void(const Names& removed)> onComplete,
                              Delegate<void(ErrorCode, const std::string&)> onError);

    static std::string LocalFolder();
    // The path of the asset's downloaded file, if there is one.
    std::optional<std::string> Get(const std::string& name) const;
};

} // namespace Skerry
