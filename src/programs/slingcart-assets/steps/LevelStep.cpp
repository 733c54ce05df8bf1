// Compiles the levels. Each folder below "saga" is a pack, and they are played in the order of their paths. The packs,
// their manifest and the metadata are both shipped and served; the tables of the assists are only served.
#include "content/levels/LevelMetaData.h"
#include "content/levels/LevelPackManifest.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/ZipArchive.h"
#include "engine/base/Files.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Serialize.h"
#include "level/assists/AssistRules.h"
#include "programs/slingcart-assets/BuildStep.h"
#include "tools/levels/LevelCompiler.h"

namespace {

// Groups the compiled levels by folder into zip archives, and derives from those same groups the
// manifest, the metadata and the assist tables, so that they agree on names and order. BuildLevels
// drives it: CompilePacks fills the packs, Zip and AddMetaData turn them into contents, Publish
// hands these to the build, and ServeAssistTables comes last. The tag below goes into each of
// these outputs.
constexpr const char* LevelSetTag = "saga_1";

struct CompiledLevel {
    std::string name;
    LevelData data;
};
using Packs = OrderedMap<std::string, std::vector<CompiledLevel>>;

PieceCatalog ReadCatalog(const AssetBuild& build) {
    const AssetBuild::Sources words = build.Peek(std::string("/") + PieceCatalog::WordsName + ".json");
    // The lambda owns its list of templates, because it goes into the returned catalog and is
    // called after this function has ended.
    const auto readTemplate = [templates = build.Peek(".template.json")](const std::string& name) {
        const auto found = std::ranges::find(templates, name, &SourceFile::name);
        return found == templates.end() ? std::nullopt : std::optional((*found)->ReadJson());
    };
    // Without a words file the catalog gets a null Json.
    return {words.empty() ? Json() : words.front()->ReadJson(), readTemplate};
}

// "012-tutorial_h_012.level" is the level "tutorial_h_012.json".
std::string LevelNameOf(const SourceFile& source) {
    // The first dash ends the number, so later ones stay in the name: "012-a-b" gives "a-b.json".
    const size_t dash = source.name.find('-');
    if (dash == std::string::npos) throw AssetError("a level's file name is its number, a dash and its name");
    return source.name.substr(dash + 1) + ".json";
}

Packs CompilePacks(AssetBuild& build, const AssetBuild::Sources& sources) {
    const PieceCatalog catalog = ReadCatalog(build);
    Packs packs;
    std::set<std::string> names;
    for (const SourceFile* source : sources) {
        build.GetFaults().Catch(source->path, [&] {
            CompiledLevel level{LevelNameOf(*source), LevelCompiler::Compile(source->Read(), catalog)};
            // The set spans the packs, because the metadata and the assist rows tell levels apart
            // by name alone. It is filled after compiling, so a level that fails to compile does
            // not claim its name.
            if (!names.insert(level.name).second) throw AssetError("another level has this name");
            // The last folder of the path names the pack: ".../saga/pack_01/012-x.level" goes into
            // "pack_01.zip". Its entry arises with its first compiled level, so a pack here is
            // never empty.
            packs[Files::NameOf(Files::FolderOf(source->path)) + ".zip"].push_back(std::move(level));
        });
    }
    return packs;
}

std::string Zip(const std::vector<CompiledLevel>& levels) {
    Core::LevelPack pack;
    pack.tag = LevelSetTag;
    std::vector<ZipArchive::Entry> entries;
    for (const CompiledLevel& level : levels) {
        pack.levels.push_back(level.name);
        entries.emplace_back(level.name, LevelCompiler::ToFileText(level.data));
    }
    // The list of names follows the levels as an entry of its own, and keeps the order in which
    // they were added.
    entries.emplace_back(Core::LevelPack::EntryName, ToJsonText(pack));
    return ZipArchive::Pack(entries);
}

void AddMetaData(LevelMetaData& metaData, const CompiledLevel& level) {
    LevelMetaData::LevelMetaDataItem& item = metaData.levelMetaDataItems.emplace_back();
    item.LevelName = level.name;
    item.LevelDifficulty = static_cast<int>(level.data.levelDifficulty);
    item.LevelDifficultyTag = static_cast<int>(level.data.levelDifficultyTag);
    item.MoveCount = level.data.moveCount;
    item.Version = level.data.version;
}

void Publish(AssetBuild& build, const std::string& name, const Content& content) {
    // The same content gets two names: the shipped copy lies below "LevelData/", the served one at
    // the bare name.
    build.AddShippedFile("LevelData/" + name, content);
    build.AddServedFile(name, content);
}

void ServeAssistTables(AssetBuild& build, const Packs& packs) {
    const AssetBuild::Sources files = build.Peek(std::string("/") + AssistRules::FileName);
    // Without a rules file, default-constructed rules apply.
    const auto rules = files.empty() ? AssistRules() : FromJson<AssistRules>(files.front()->ReadJson());
    LevelBalancer balancer{.levelTag = LevelSetTag, .modifications = {}};
    LossOptimizerManager::LossOptimizerConfig optimizer{.levelTag = LevelSetTag, .levelConfigs = {}};
    for (const auto& [packName, levels] : packs) {
        for (const auto& [name, data] : levels) {
            // A level for which the rules give no row is left out of that table. The two tables
            // are decided separately, one by difficulty and the other by the number of
            // checkpoints.
            if (const auto row = rules.FineTuningOf(name, data.levelDifficulty)) balancer.modifications.push_back(*row);
            if (const auto row = rules.LossOptimizingOf(name, static_cast<int>(data.checkpoints.size())))
                optimizer.levelConfigs.push_back(*row);
        }
    }
    // Both tables are served even when they hold no rows.
    build.AddServedFile("levelModifications.json", ToJsonText(balancer));
    build.AddServedFile(LossOptimizerManager::LOSS_OPTIMIZER_NAME, ToJsonText(optimizer));
}

void BuildLevels(AssetBuild& build) {
    const AssetBuild::Sources sources = build.Take(".level");
    // Without levels nothing is written, not even an empty manifest.
    if (sources.empty()) return;

    LevelPackManifest manifest;
    LevelMetaData metaData;
    manifest.tag = metaData.tag = LevelSetTag;
    const Packs packs = CompilePacks(build, sources);
    for (const auto& [packName, levels] : packs) {
        manifest.levelpacks.push_back(packName);
        Publish(build, packName, Zip(levels));
        for (const CompiledLevel& level : levels) {
            AddMetaData(metaData, level);
        }
    }
    Publish(build, "levels_manifest.json", ToJsonText(manifest));
    Publish(build, "LevelMetaDataConfig.json", ToJsonText(metaData));
    ServeAssistTables(build, packs);
}

const BuildStep step("levels", BuildLevels);

} // namespace
