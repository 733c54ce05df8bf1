/*
 * Serves a fixed catalogue of files, whose names are gathered at the start, and lets controls
 * plant texts or faults in it for trying out how a client copes. The listing, the downloads and
 * the controls all work on the same map of entries. An entry caches its hash for the listing and,
 * apart from that, a shared copy of its bytes for downloads, each with its own check for changes
 * on disk.
 */
#include "server/cloud/AssetShelf.h"

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "server/Host.h"
#include "server/cloud/Accounts.h"

namespace Server {

AssetShelf::AssetShelf(Host& host, Accounts& accounts) : m_host(host), m_stockedAt(host.Now()) {
    // Names are gathered only here: a file that appears in the folder later stays unknown until a
    // control plants that name or the server starts again.
    for (const std::string& name : Files::List(host.ServedFolder())) {
        m_files[name] = {};
    }
    // The listing needs a valid access token, whereas the download route below asks for none.
    host.AddCloudRoute("GET", "assets/1", "metadata", [this, &accounts](const Request& request) {
        accounts.Authenticate(request);
        return List(request);
    });
    host.router.Add("GET", "/files/{name}", std::bind_front(&AssetShelf::Download, this));
    AddControls();
}

void AssetShelf::AddControls() {
    // A file has one fault at a time, so each command replaces the one before. Mending clears the
    // fault but keeps a planted text. The inner function copies the fault, as it outlives this
    // call.
    const auto addFault = [this](const std::string& command, Fault fault) {
        m_host.controls.AddAction(command + " NAME", [=, this](const auto& words) { Named(words[0]).fault = fault; });
    };
    addFault("unlist-file", Fault::Unlisted);
    addFault("fail-file", Fault::HttpError);
    addFault("corrupt-file", Fault::WrongBytes);
    addFault("mend-file", Fault::None);
    m_host.controls.AddAction("slow-file NAME SECONDS", [this](const auto& words) {
        File& file = Named(words[0]);
        file.fault = Fault::Slow;
        file.slowMilliseconds = ParseMilliseconds(words[1]);
    });

    // Assigning a whole new entry also drops the old fault, download count, hash and shared copy,
    // so nothing cached from the earlier bytes can be served.
    m_host.controls.AddAction("put-file NAME TEXT", [this](const auto& words) { m_files[words[0]] = {words[1]}; });
    m_host.controls.AddAction("edit-file NAME OLD NEW", [this](const auto& words) {
        File& file = Named(words[0]);
        std::string bytes = BytesOf(words[0]);
        // Only the first match is replaced: with "a-b-b", OLD "b" and NEW "c", the file becomes
        // "a-c-b". Without a match the entry stays as it was.
        const std::size_t at = bytes.find(words[1]);
        if (at == std::string::npos) throw std::invalid_argument(words[0] + " does not hold " + words[1]);
        file = {bytes.replace(at, words[1].size(), words[2])};
    });
    m_host.controls.Add("downloads NAME",
                        [this](const auto& words) { return std::to_string(Named(words[0]).downloads); });
}

Response AssetShelf::List(const Request& request) {
    Json assets = Json::Array();
    for (auto& [name, file] : m_files) {
        const std::string path = Files::Join(m_host.ServedFolder(), name);
        // A file gone from the folder is left out but keeps its entry, so it is listed again once
        // it is back. A planted one needs no file on disk.
        if (file.fault == Fault::Unlisted || (!file.plantedBytes && !Files::Exists(path))) continue;
        const std::int64_t changedAt = file.plantedBytes ? 0 : Files::ModifiedTime(path);
        // Hashing reads the whole file, so it is done only for a new entry or a changed
        // modification time. Planted bytes count as time 0, and planting others empties the hash.
        if (file.hash.empty() || changedAt != file.changedAt) {
            const std::string bytes = BytesOf(name);
            file.changedAt = changedAt;
            file.hash = Crypto::Md5Hex(bytes);
            file.size = static_cast<std::int64_t>(bytes.size());
        }
        assets.Add(Json::Object({
            {"Name", name},
            {"Hash", file.hash},
            {"CdnUrl", request.UrlOf("/files/" + name)},
            {"Size", file.size},
            {"Modified", m_stockedAt},
        }));
    }
    return Response::Of(Json::Object({{"assets", std::move(assets)}}));
}

Response AssetShelf::Download(const Request& request) {
    const auto found = m_files.find(request.Value("name"));
    // An unlisted file is answered just like an unknown name.
    if (found == m_files.end() || found->second.fault == Fault::Unlisted) throw Refusal(Status::NotFound, "NotFound");
    auto& [name, file] = *found;
    if (file.fault == Fault::HttpError) throw Refusal(Status::InternalError, "Unavailable");

    // Counts answers begun, whether or not the client reads them to the end; those refused above
    // are not counted.
    ++file.downloads;
    Response response{.status = Status::Ok,
                      .contentType = "application/octet-stream",
                      .trickleMilliseconds = file.fault == Fault::Slow ? file.slowMilliseconds : 0};
    if (file.fault == Fault::WrongBytes) {
        // Reverses a copy of its own, since the shared one may be in use by other downloads. The
        // size still matches the listing, but "abc" goes out as "cba" and no longer fits its hash.
        response.body = BytesOf(name);
        std::ranges::reverse(response.body);
    } else {
        response.sharedBody = ServedBytesOf(name, file);
    }
    return response;
}

// One copy for all the downloads under way: a client that reads slowly, or not at all, holds its answer until the
// transfer times out, and a crowd of them would otherwise hold a copy each.
std::shared_ptr<const std::string> AssetShelf::ServedBytesOf(const std::string& name, File& file) {
    const std::string path = Files::Join(m_host.ServedFolder(), name);
    std::pair<std::int64_t, std::int64_t> stamp;
    // The stamp is taken before the bytes are read: should the file change in between, the next
    // download sees a different stamp and reads again. Planted bytes keep the stamp at zeros.
    if (!file.plantedBytes) stamp = {Files::ModifiedTime(path), Files::Size(path)};
    std::shared_ptr<const std::string> served = file.served.lock();
    if (!served || stamp != file.servedStamp) {
        served = std::make_shared<const std::string>(BytesOf(name));
        // The entry holds the copy only weakly, so downloads already under way keep their older
        // bytes alive while new ones share this one.
        file.served = served;
        file.servedStamp = stamp;
    }
    return served;
}

// The name must already be in the map, or `at` throws.
std::string AssetShelf::BytesOf(const std::string& name) const {
    const File& file = m_files.at(name);
    return file.plantedBytes ? *file.plantedBytes : Files::Read(Files::Join(m_host.ServedFolder(), name));
}

AssetShelf::File& AssetShelf::Named(const std::string& name) {
    const auto found = m_files.find(name);
    if (found == m_files.end()) throw std::invalid_argument("The server has no file " + name);
    return found->second;
}

} // namespace Server
