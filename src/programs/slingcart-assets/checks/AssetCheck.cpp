/*
 * Loads the built assets through the engine and records as faults the names that lead nowhere.
 * Each served bundle is first checked in a CheckRun, and so with an Engine, of its own. One last
 * CheckRun then checks the shipped assets, mounts all the bundles, and checks the literals in the
 * code and the sprites in the texts. Errors that the engine logs meanwhile reach the same Faults
 * through a listener.
 */
#include "programs/slingcart-assets/checks/AssetCheck.h"

#include "engine/animation/AnimationAssets.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/KeyedAssets.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/AssetCheck.h"
#include "engine/scene/Engine.h"
#include "engine/ui/text/Markup.h"
#include "programs/slingcart-assets/checks/CodeLiterals.h"

#include <set>

#include <fmt/core.h>

namespace {

// The folders of the code that knows nothing of the game's texts and sounds.
constexpr std::string_view FoldersOutsideTheGame[] = {"engine/", "server/", "programs/"};

// A run over the built assets in which every catalog is known, and every engine error is a fault.
class CheckRun {
public:
    CheckRun(const AssetFolders& folders, Faults& faults)
        : m_folders(folders), m_faults(faults), m_listener([&faults](const LogMessage& message) {
              if (message.level == LogLevel::Error) {
                  faults.Add("", message.text);
              }
          }) {
        // The members are made by now, so the engine exists before the store is pointed at the
        // built output.
        AssetStore::Current().SetShippedFolder(folders.output);
        for (const std::string& file : Files::List(folders.served)) {
            // A hash file stands for the catalog beside it: "catalog.hash" leads to
            // "catalog.json". Each load is waited for, because CheckBundle looks its bundle up in
            // the catalogs.
            if (file.ends_with(".hash")) {
                KeyedAssets::LoadCatalog(ServedPath(Files::StemOf(file) + ".json")).WaitForCompletion();
            }
        }
    }

    std::shared_ptr<AssetPackage> Mount(const std::string& bundleFile) {
        const std::shared_ptr<AssetPackage> bundle = AssetPackage::OpenBundle(ServedPath(bundleFile));
        AssetStore::Current().Mount(bundle);
        return bundle;
    }

    // A bundle's assets may refer only to shipped ones and to those of the bundles that it says it needs.
    void CheckBundle(const std::string& file) {
        const std::shared_ptr<AssetPackage> bundle = Mount(file);
        // The names of all kinds together serve twice: one of them finds the bundle's
        // dependencies, and the whole set limits the check to the bundle's own assets.
        std::set<std::string> names;
        for (const std::string& kind : bundle->Kinds()) {
            const std::vector<std::string> namesOfKind = bundle->Names(kind);
            names.insert(namesOfKind.begin(), namesOfKind.end());
        }
        // The dependencies are copied, so the loop does not rest on how long the result of Locate
        // lives. The list can hold the bundle itself, which is already mounted and so passed over.
        for (const AssetLocation& needed : std::vector(KeyedAssets::Locate(*names.begin()).at(0).dependencies)) {
            if (needed.primaryKey != file) {
                Mount(needed.primaryKey);
            }
        }
        Report(CheckAuthoredAssets([&names](const std::string& name) { return names.contains(name); }));
    }

    void CheckShipped() {
        Report(CheckAnimationAssets());
        Report(CheckAuthoredAssets());
    }

    void CheckCode() {
        for (const std::string& file : Files::ListRecursively(m_folders.code)) {
            // The paths are relative to the code folder, so "engine/base/Files.h" begins with
            // "engine/" and is skipped.
            const auto holdsIt = [&file](std::string_view folder) { return file.starts_with(folder); };
            if (std::none_of(std::begin(FoldersOutsideTheGame), std::end(FoldersOutsideTheGame), holdsIt)) {
                CheckLiterals(Files::Join(m_folders.code, file));
            }
        }
    }

    // Every translation of every text, for the sprites that it asks for.
    void CheckTexts() {
        for (const std::string& file : Files::ListRecursively(m_folders.source)) {
            if (file.ends_with(".texts.json")) {
                const std::string path = Files::Join(m_folders.source, file);
                CheckSpritesOfTexts(path, "", Json::ParseAuthored(Files::Read(path), path));
            }
        }
    }

private:
    std::string ServedPath(const std::string& file) const { return Files::Join(m_folders.served, file); }

    void Report(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            // With an empty file name, Faults keeps the line as it is.
            m_faults.Add("", line);
        }
    }

    void CheckLiterals(const std::string& path) {
        for (const NamingLiteral& literal : FindNamingLiterals(Files::Read(path))) {
            if (!NameCheck::Exists(literal.kind, literal.name)) {
                m_faults.Add(fmt::format("{}:{}", path, literal.line),
                             fmt::format("there is no {} \"{}\"", literal.kind, literal.name));
            }
        }
    }

    // Walks down nested objects and joins their names into the id: the text in {"SHOP": {"title":
    // "..."}} is reported as "SHOP/title". Values that are neither strings nor objects are
    // ignored.
    void CheckSpritesOfTexts(const std::string& path, const std::string& id, const Json& texts) {
        if (texts.IsString()) {
            for (const InlineSpriteTag& tag : Markup::Parse(texts.AsString()).sprites) {
                // A key with a brace is filled in at run time, so there is no name to look up yet.
                if (tag.Key().find('{') == std::string::npos && !NameCheck::Exists("sprite", tag.Key())) {
                    m_faults.Add(path, fmt::format("{}: there is no sprite \"{}\"", id, tag.Key()));
                }
            }
        }
        if (!texts.IsObject()) {
            return;
        }
        for (const auto& [name, member] : texts.Members()) {
            CheckSpritesOfTexts(path, id.empty() ? name : id + "/" + name, member);
        }
    }

    const AssetFolders& m_folders;
    Faults& m_faults;
    // Declared before the engine, so it is made first and destroyed last, and can hear errors from
    // the engine's start and end.
    LogListener m_listener;
    Engine m_engine;
};

} // namespace

void AssetCheck::Run(const AssetFolders& folders, Faults& faults) {
    if (!Files::Exists(Files::Join(folders.output, AssetPackage::IndexFile))) {
        faults.Add(folders.output, "there are no built assets to check");
        return;
    }
    std::vector<std::string> bundles = Files::List(folders.served);
    // The served folder also holds catalogs and their hashes; only bundles can be mounted.
    std::erase_if(bundles, [](const std::string& file) { return !file.ends_with(".bundle"); });
    for (const std::string& bundle : bundles) {
        // The run is a temporary, destroyed before the next bundle's run begins, so no two engines
        // or listeners overlap.
        CheckRun(folders, faults).CheckBundle(bundle);
    }

    CheckRun run(folders, faults);
    // Comes before the bundles are mounted, so that a shipped asset cannot lean on something that
    // only a bundle has.
    run.CheckShipped();
    for (const std::string& bundle : bundles) {
        // Code and texts may name assets of any bundle, so all are mounted before the last two
        // checks.
        run.Mount(bundle);
    }
    run.CheckCode();
    run.CheckTexts();
}
