/*
 * Turns a type and a name into a live asset, from memory, a registered loader, a data file or a
 * template. Find, Load and the loan functions meet in FindAsset, which tries these in turn;
 * authored files come from the sources through FindAuthoredFile, which keeps them parsed. Reading
 * an asset's fields resolves the names in them through Load, so one request can load a chain of
 * assets. The state is one Library per run, while the loaders lie in a static table.
 */
#include "engine/scene/AssetLibrary.h"

#include "engine/base/PerRun.h"
#include "engine/scene/AssetLoans.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/internal/Authoring.h"

#include <map>
#include <set>

namespace {

using Loader = std::function<std::unique_ptr<Object>(const std::string&)>;
using AssetKey = std::pair<const TypeInfo*, std::string>;

class TextSource : public AssetSource {
public:
    TextSource(std::string fileName, std::string text) : m_file{std::move(fileName), std::move(text)} {}

    std::optional<AssetFile> Read(const std::string& name, std::string_view suffix) const override {
        return m_file.path == name + std::string(suffix) ? std::optional(m_file) : std::nullopt;
    }
    std::vector<std::string> Names(std::string_view suffix) const override {
        if (!m_file.path.ends_with(suffix)) {
            return {};
        }
        return {m_file.path.substr(0, m_file.path.size() - suffix.size())};
    }

private:
    AssetFile m_file;
};

struct Library {
    std::vector<std::shared_ptr<AssetSource>> sources;
    std::map<AssetKey, Ref<Object>> loaded;
    // By file name. Replaced files stay in `parsed`, since a tree being built may point into them.
    std::map<std::string, const AuthoredFile*> files;
    // A deque, because adding at its end leaves the earlier elements where they are, and `files`
    // points at them.
    std::deque<AuthoredFile> parsed;
    // Of templates, by name: how often each is out on loan, and those that stay whatever their borrowers do.
    std::map<std::string, int> loans;
    std::set<std::string> kept;
};

PerRun<Library> s_library;

enum class Use { Lasting, OnLoan };

std::map<const TypeInfo*, Loader>& Loaders() {
    static std::map<const TypeInfo*, Loader> loaders;
    return loaders;
}

Object* Loaded(const TypeInfo& kind, const std::string& name) {
    const auto entry = s_library->loaded.find({&kind, name});
    return entry != s_library->loaded.end() ? entry->second.Get() : nullptr;
}

// In an asset, a name is another asset's, and "." is the asset itself.
class AssetResolver : public ReferenceResolver {
public:
    explicit AssetResolver(Object& asset) : m_asset(asset) {}

    RefBase Resolve(const std::string& reference, const TypeInfo& type) const override {
        if (RefBase self = type.RefTo(&m_asset); reference == "." && self.IsAlive()) {
            return self;
        }
        return AssetLibrary::Load(type, reference.starts_with('@') ? reference.substr(1) : reference);
    }

    Object& FindCallTarget(const std::string& reference, const std::string& method) const override {
        Object& target = reference.empty() ? m_asset : *Resolve(reference, TypeOf<DataAsset>()).GetObject();
        if (!target.GetTypeInfo().FindMethod(method)) {
            throw JsonError(target.GetTypeInfo().Name() + " lists no method \"" + method + "\"");
        }
        return target;
    }

private:
    Object& m_asset;
};

// "Name" or "Name/Child".
RefBase FindInTemplate(const TypeInfo& type, const std::string& path, Use use) {
    // "Crate/Lid" splits into the template "Crate" and the child path "Lid"; without a slash the
    // whole text is the name.
    const auto slash = path.find('/');
    const std::string name = path.substr(0, slash);
    auto* object = static_cast<SceneObject*>(Loaded(TypeOf<SceneObject>(), name));
    if (!object) {
        object = BuildTemplate(name, [&](SceneObject& root) { AssetLibrary::Add(TypeOf<SceneObject>(), name, &root); });
    }
    if (object && use == Use::Lasting) {
        // Kept under the root's name even when only a child was asked for, since the child lives
        // and dies with the whole tree.
        s_library->kept.insert(name);
    }
    if (object && slash != std::string::npos) {
        const Ref<Transform> child = object->GetTransform()->Find(path.substr(slash + 1));
        object = child ? child->GetSceneObject() : nullptr;
    }
    const RefBase whole = type.RefTo(object);
    return whole.IsAlive() ? whole : detail::FindFirst(object, type, detail::SearchRange::Self, Inactive::Include);
}

} // namespace

struct DataAssetLoader {
    static Object* Find(const std::string& name) {
        if (Object* loaded = Loaded(TypeOf<DataAsset>(), name)) {
            return loaded;
        }
        const AuthoredFile* file = FindAuthoredFile(name, DataSuffix);
        if (!file) {
            return nullptr;
        }
        // Without a type hint, the asset's name is also taken as its type name.
        const std::string typeName = file->json[AuthoredStyle.typeHint].StringOr(name);
        const TypeInfo* type = TypeInfo::Find(typeName);
        if (!type || !type->IsA(TypeOf<DataAsset>()) || !type->CanCreate()) {
            throw JsonError(file->path + ": \"" + typeName + "\" is not a described data asset type (see \"$type\")");
        }

        const Ref<DataAsset> asset = Adopt(type->CreateObject()).As<DataAsset>();
        asset->SetName(name);
        // Added before its fields are read, so that assets that name each other in a circle find
        // this object instead of loading it again without end.
        AssetLibrary::Add(TypeOf<DataAsset>(), name, asset);
        try {
            AssetLibrary::ReadAuthored(*asset, file->json, file->path);
        } catch (...) {
            // Otherwise the next request would find a half-read asset in the library.
            DestroyNow(asset);
            throw;
        }
        asset->Enable();
        return asset;
    }
};

namespace {

RefBase FindAsset(const TypeInfo& type, const std::string& name, Use use) {
    if (type == TypeOf<SceneObject>()) {
        return FindInTemplate(type, name, use);
    }
    // From the wanted type up through its bases, the first kind that has a loaded asset or a
    // loader decides the result, even if that result is empty.
    for (const TypeInfo* kind = &type; kind; kind = kind->Base()) {
        if (Object* loaded = Loaded(*kind, name)) {
            return type.RefTo(loaded);
        }
        if (const auto loader = Loaders().find(kind); loader != Loaders().end()) {
            std::unique_ptr<Object> made = loader->second(name);
            Object* asset = made ? Adopt(std::move(made)).Get() : nullptr;
            // Stored under the loader's own type, so that requests which get here from a subclass
            // share it. A null is stored too but counts as not loaded, so the loader is asked
            // again next time.
            AssetLibrary::Add(*kind, name, asset);
            return type.RefTo(asset);
        }
    }
    if (!type.IsA(TypeOf<Component>())) {
        // For an Asset type this answer is final, even when empty; other types go on to the
        // templates.
        if (RefBase data = type.RefTo(DataAssetLoader::Find(name)); data.IsAlive() || type.IsA(TypeOf<Asset>())) {
            return data;
        }
    }
    return FindInTemplate(type, name, use);
}

} // namespace

RefBase AssetLibrary::Find(const TypeInfo& type, const std::string& name) {
    return FindAsset(type, name, Use::Lasting);
}

RefBase AssetLibrary::Load(const TypeInfo& type, const std::string& name) {
    RefBase asset = Find(type, name);
    if (!asset.IsAlive()) {
        throw JsonError("there is no " + type.Name() + " named \"" + name + "\"");
    }
    return asset;
}

void AssetLibrary::AddSource(std::shared_ptr<AssetSource> source) {
    s_library->sources.push_back(std::move(source));
    // A new source may hide files already parsed, so they are looked up again; assets already
    // loaded stay as they are.
    s_library->files.clear();
}

void AssetLibrary::AddFile(const std::string& fileName, std::string text) {
    AddSource(std::make_shared<TextSource>(fileName, std::move(text)));
}

void AssetLibrary::Add(const TypeInfo& type, const std::string& name, Object* asset) {
    s_library->loaded[{&type, name}] = asset;
}

std::optional<AssetFile> AssetLibrary::ReadFile(const std::string& name, std::string_view suffix) {
    const auto& sources = s_library->sources;
    for (auto source = sources.rbegin(); source != sources.rend(); ++source) {
        if (auto file = (*source)->Read(name, suffix)) {
            return file;
        }
    }
    return std::nullopt;
}

std::vector<std::string> AssetLibrary::Names(std::string_view suffix) {
    std::set<std::string> names;
    for (const auto& source : s_library->sources) {
        const std::vector<std::string> own = source->Names(suffix);
        names.insert(own.begin(), own.end());
    }
    return {names.begin(), names.end()};
}

void AssetLibrary::ReadAuthored(Object& asset, const Json& json, const std::string& path) {
    try {
        const AssetResolver resolver(asset);
        // The cast gives the start of the whole object, whatever its class, to go with the type
        // info of its actual class.
        ReadFields(dynamic_cast<void*>(&asset), asset.GetTypeInfo(), ValueReader(json, AuthoredStyle, &resolver));
        RequireReferences(asset);
    } catch (const JsonError& error) {
        // When one data asset loads another, a fault passes through here once for each and reads
        // "a: b: fault". The asset check relies on this to tell a cause from the lines that follow
        // from it.
        throw JsonError(path + ": " + error.what());
    }
}

void AssetLoans::Borrow(const std::string& name) {
    // Built before it is counted, so a template that throws leaves no loan behind.
    FindAsset(TypeOf<SceneObject>(), name, Use::OnLoan);
    ++s_library->loans[name];
}

void AssetLoans::GiveBack(const std::string& name) {
    // Each call needs an earlier Borrow. With two loans, the first return leaves 1 and stops here;
    // the second leaves 0 and goes on, unless the template is kept.
    if (--s_library->loans[name] > 0 || s_library->kept.contains(name)) {
        return;
    }
    Destroy(Loaded(TypeOf<SceneObject>(), name));
    s_library->loaded.erase({&TypeOf<SceneObject>(), name});
}

RefBase AssetLoans::Find(const TypeInfo& type, const std::string& name) {
    return FindAsset(type, name, Use::OnLoan);
}

void AssetLoans::Forget(const std::string& name) {
    std::erase_if(s_library->loaded, [&name](const auto& entry) { return entry.first.second == name; });
    // The dot keeps longer names out: "Crate." matches "Crate.template.json" but not
    // "CrateLid.template.json".
    std::erase_if(s_library->files, [prefix = name + "."](const auto& file) { return file.first.starts_with(prefix); });
}

void detail::AddAssetLoader(const TypeInfo& type, Loader load) {
    Loaders()[&type] = std::move(load);
}

const AuthoredFile* FindAuthoredFile(const std::string& name, std::string_view suffix) {
    // A reference into the map, so setting it fills the entry; std::map does not move its elements
    // when others are added. A file that is missing or fails to parse leaves null here and is
    // tried again next time.
    const AuthoredFile*& known = s_library->files[name + std::string(suffix)];
    if (!known) {
        if (const auto file = AssetLibrary::ReadFile(name, suffix)) {
            s_library->parsed.push_back({file->path, Json::ParseAuthored(file->text, file->path)});
            known = &s_library->parsed.back();
        }
    }
    return known;
}
