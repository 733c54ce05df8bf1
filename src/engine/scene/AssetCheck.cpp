/*
 * Finds authored names that lead nowhere, by loading the assets and walking their described
 * fields. NameCheck statics fill a table with one lookup per kind of name, and a NameWalker takes
 * each named text field to the lookup of its kind. CheckAuthoredAssets runs this over data assets,
 * templates and scenes, gathers faults and load errors in one list, and at the end drops the lines
 * that only repeat another's cause.
 */
#include "engine/scene/AssetCheck.h"

#include "engine/scene/DataAsset.h"
#include "engine/scene/internal/Authoring.h"
#include "engine/scene/internal/Lifecycle.h"

#include <algorithm>
#include <map>

namespace {

using Faults = std::vector<std::string>;
using Lookup = bool (*)(const std::string&, Object*);

// A static inside the function, so it exists whenever a NameCheck in another source file registers
// during static initialization.
std::map<std::string, Lookup>& NameChecks() {
    static std::map<std::string, Lookup> checks;
    return checks;
}

class NameWalker : public FieldWalker {
public:
    NameWalker(Object& holder, std::string place, Faults& faults)
        : m_holder(holder), m_place(std::move(place)), m_faults(faults) {}

private:
    void OnText(const std::string& text) override {
        const FieldInfo& field = CurrentField();
        if (field.nameKind.empty() || text.empty()) {
            return;
        }
        const auto check = NameChecks().find(field.nameKind);
        if (check == NameChecks().end()) {
            m_faults.push_back(m_place + CurrentPath() + ": nothing checks names of the kind " + field.nameKind);
            return;
        }
        // Without a source field, the lookup gets the holder itself. A null source leaves the name
        // unchecked.
        Object* source = field.nameSource.empty() ? &m_holder : ReferenceBeside(field.nameSource);
        if (source && !check->second(text, source)) {
            m_faults.push_back(m_place + CurrentPath() + ": there is no " + field.nameKind + " \"" + text + "\"");
        }
    }

    Object& m_holder;
    std::string m_place;
    Faults& m_faults;
};

void CheckTree(SceneObject& root, const std::string& path, Faults& faults) {
    Lifecycle::ForEachObject(root, [&](const SceneObject& object) {
        for (Component* component : object.Components()) {
            const std::string place = path + ": " + object.Path() + " " + component->GetTypeInfo().Name() + ".";
            NameWalker(*component, place, faults).Walk(*component);
        }
    });
}

template <class Check>
void CheckEach(std::string_view suffix, const AssetNameFilter& isWanted, Faults& faults, Check check) {
    for (const std::string& name : AssetLibrary::Names(suffix)) {
        if (isWanted && !isWanted(name)) {
            continue;
        }
        try {
            check(name, FindAuthoredFile(name, suffix)->path);
        } catch (const JsonError& error) {
            // Taken as it stands, since reading has already put the path in front; other
            // exceptions get the file name here.
            faults.emplace_back(error.what());
        } catch (const std::exception& error) {
            faults.push_back(name + std::string(suffix) + ": " + error.what());
        }
    }
}

} // namespace

NameCheck::NameCheck(const char* kind, Lookup exists) {
    NameChecks()[kind] = exists;
}

bool NameCheck::Exists(const std::string& kind, const std::string& name) {
    const auto check = NameChecks().find(kind);
    // The source is null here, so a lookup has to cope with that.
    return check != NameChecks().end() && check->second(name, nullptr);
}

std::vector<std::string> CheckAuthoredAssets(const AssetNameFilter& isWanted) {
    Faults faults;
    CheckEach(DataSuffix, isWanted, faults, [&](const std::string& name, const std::string& path) {
        DataAsset& asset = *AssetLibrary::Load<DataAsset>(name);
        NameWalker(asset, path + ": ", faults).Walk(asset);
    });
    CheckEach(TemplateSuffix, isWanted, faults, [&](const std::string& name, const std::string& path) {
        CheckTree(*AssetLibrary::Load<SceneObject>(name), path, faults);
    });
    CheckEach(SceneSuffix, isWanted, faults, [&](const std::string& name, const std::string& path) {
        SceneObject& holder = BuildScene(name);
        CheckTree(holder, path, faults);
        // Taken down at once, so that the next scene is built without this one; loaded data assets
        // and templates stay.
        DestroyNow(&holder);
    });

    // A file that fails because it uses a faulty one adds nothing to that one's own line.
    Faults distinct;
    // Shortest first, so that a cause comes before the lines that end with it: once "b: bad" is
    // kept, "a: b: bad" is dropped. Two equal lines also become one.
    std::ranges::stable_sort(faults, {}, &std::string::size);
    for (const std::string& fault : faults) {
        if (std::ranges::none_of(distinct, [&](const std::string& cause) { return fault.ends_with(cause); })) {
            distinct.push_back(fault);
        }
    }
    std::ranges::sort(distinct);
    return distinct;
}
