#pragma once

#include "engine/base/Json.h"
#include "engine/reflect/TypeInfo.h"

#include <optional>

class SceneObject;

// An authored text file. The path is for error messages.
struct AssetFile {
    std::string path;
    std::string text;
};

// Where authored files come from. A file is known by its name and the suffix that tells its kind (".template.json").
class AssetSource {
public:
    virtual ~AssetSource() = default;
    virtual std::optional<AssetFile> Read(const std::string& name, std::string_view suffix) const = 0;
    virtual std::vector<std::string> Names(std::string_view suffix) const = 0;
};

// Gives assets by name, loading each once per run. For a scene object or a component it gives a template. Data that
// is faulty throws JsonError, which names the file and the place in it.
class AssetLibrary {
public:
    // Empty when there is no such asset.
    template <class T>
    static Ref<T> Find(const std::string& name) {
        return Ref<T>::FromErased(Find(TypeOf<T>(), name));
    }
    // Throws when there is no such asset.
    template <class T>
    static Ref<T> Load(const std::string& name) {
        return Ref<T>::FromErased(Load(TypeOf<T>(), name));
    }
    static RefBase Find(const TypeInfo& type, const std::string& name);
    static RefBase Load(const TypeInfo& type, const std::string& name);

    // For this run. Later sources hide earlier ones.
    static void AddSource(std::shared_ptr<AssetSource> source);
    // One file given as text, such as "Crate.template.json".
    static void AddFile(const std::string& fileName, std::string text);
    // An asset made in code, to be found as `type` under that name for as long as it exists.
    static void Add(const TypeInfo& type, const std::string& name, Object* asset);

    static std::optional<AssetFile> ReadFile(const std::string& name, std::string_view suffix);
    // Sorted.
    static std::vector<std::string> Names(std::string_view suffix);

    // Reads hand-written JSON into an asset's described fields, strictly, finding the assets that it names.
    static void ReadAuthored(Object& asset, const Json& json, const std::string& path);
};

namespace detail {
void AddAssetLoader(const TypeInfo& type, std::function<std::unique_ptr<Object>(const std::string&)> load);
}

// Says how assets of one type are loaded; the function gives null for an unknown name. A static in a source file:
//
//     const AssetLoader<Rig> s_loader([](const std::string& name) -> std::unique_ptr<Rig> { ... });
template <class T>
struct AssetLoader {
    explicit AssetLoader(std::unique_ptr<T> (*load)(const std::string& name)) {
        detail::AddAssetLoader(TypeInfo::Of(typeid(T)), load);
    }
};
