/*
 * Fetches the backend's list of asset files and compares it with the names asked for or with the
 * files in the local folder. Both forms of LoadMetadata request the whole list, and a choice of
 * names is made from the reply. RemoveObsoleteAssets builds on it, and deletes nothing unless the
 * list has arrived. No file is downloaded here; Get only finds one that is already in place.
 */
#include "backend/kit/Assets.h"

#include "backend/kit/Session.h"
#include "engine/base/Files.h"
#include "engine/device/Folders.h"

namespace Skerry {
namespace {

Assets::Metadata ReadMetadata(const Json& list) {
    Assets::Metadata metadata;
    for (const Json& entry : list.Items()) {
        const std::string name = entry["Name"].StringOr("");
        // Names become paths under the local folder, so a refused one is dropped here and later
        // counts as missing when it is asked for.
        if (!Files::IsSafeRelativePath(name)) continue;
        // If a name is listed twice, the later entry wins.
        metadata[name] = {name, entry["Hash"].StringOr(""), entry["CdnUrl"].StringOr(""), entry["Size"].Int64Or(0),
                          entry["Modified"].Int64Or(0)};
    }
    return metadata;
}

} // namespace

Assets::Assets(Session& session, bool) : Service("Assets", &session) {}

void Assets::LoadMetadata(MetadataCallback onSuccess, MetadataErrorCallback onError) {
    LoadMetadata({}, onSuccess, onError);
}

void Assets::LoadMetadata(const Names& names, MetadataCallback onSuccess, MetadataErrorCallback onError) {
    Send({"GET", "assets/1", "metadata"}, [=](const Reply& reply) {
        // A reply without an asset array has to be an error: taken for an empty list, it would
        // make RemoveObsoleteAssets delete every local file.
        if (!reply.Succeeded() || !reply.body["assets"].IsArray()) {
            return onError(names, {}, ErrorCode::ErrorOther, reply.message);
        }
        Metadata all = ReadMetadata(reply.body["assets"]);
        if (names.empty()) return onSuccess(all);

        Metadata found;
        Names missing;
        for (const std::string& name : names) {
            if (all.contains(name)) {
                found[name] = all[name];
            } else {
                missing.push_back(name);
            }
        }
        // One missing name fails the whole request. Asking for a and b when only a is listed
        // reports b as missing and does not hand over a.
        if (!missing.empty()) return onError(names, missing, ErrorCode::ErrorAssetNotFound, "Asset not found");
        onSuccess(found);
    });
}

void Assets::RemoveObsoleteAssets(Delegate<void(const Names&)> onComplete,
                                  Delegate<void(ErrorCode, const std::string&)> onError) {
    const auto removeUnlisted = [=](const Metadata& metadata) {
        Names removed;
        try {
            for (const std::string& name : Files::List(LocalFolder())) {
                // A file counts as removed only if Delete says so. A FileError part-way ends in
                // onError, without the names that were deleted before it.
                if (!metadata.contains(name) && Files::Delete(Files::Join(LocalFolder(), name)))
                    removed.push_back(name);
            }
        } catch (const FileError& error) {
            return onError(ErrorCode::ErrorOther, error.what());
        }
        onComplete(removed);
    };
    const auto fail = [=](const Names&, const Names&, ErrorCode code, const std::string& message) {
        onError(code, message);
    };
    LoadMetadata({this, removeUnlisted}, {this, fail});
}

std::string Assets::LocalFolder() {
    return Files::Join(Folders::Persistent(), "Skerry/assets_service");
}

std::optional<std::string> Assets::Get(const std::string& name) const {
    if (!Files::IsSafeRelativePath(name)) return std::nullopt;
    const std::string path = Files::Join(LocalFolder(), name);
    return Files::Exists(path) ? std::optional(path) : std::nullopt;
}

} // namespace Skerry
