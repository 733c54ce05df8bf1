#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "server/http/HttpMessages.h"

namespace Server {

class Accounts;
class Host;

// Lists the remote asset files and serves them under /files/. Only a name in the list ever reaches the file system.
class AssetShelf {
public:
    AssetShelf(Host& host, Accounts& accounts);

private:
    enum class Fault { None, Unlisted, HttpError, WrongBytes, Slow };

    struct File {
        // Set by a control, in place of the file in the served folder.
        std::optional<std::string> plantedBytes;
        Fault fault = Fault::None;
        // How long a slow transfer of it takes.
        std::int64_t slowMilliseconds = 0;
        // Worked out when listed, again whenever the file has changed since.
        std::string hash;
        std::int64_t size = 0;
        std::int64_t changedAt = 0;
        int downloads = 0;
        // What every download of it under way sends, read again whenever the file has changed since. It goes with
        // the last of them, so that the server holds no file that nobody is downloading.
        std::weak_ptr<const std::string> served;
        // When it was changed, and its size, as the copy was read.
        std::pair<std::int64_t, std::int64_t> servedStamp;
    };

    void AddControls();
    Response List(const Request& request);
    Response Download(const Request& request);
    std::string BytesOf(const std::string& name) const;
    std::shared_ptr<const std::string> ServedBytesOf(const std::string& name, File& file);
    File& Named(const std::string& name);

    Host& m_host;
    std::map<std::string, File> m_files;
    std::int64_t m_stockedAt;
};

} // namespace Server
