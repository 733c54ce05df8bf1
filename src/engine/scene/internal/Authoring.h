#pragma once

#include "engine/reflect/Codec.h"
#include "engine/scene/AssetLibrary.h"

// What the loaders of hand-written files share.

inline constexpr std::string_view TemplateSuffix = ".template.json";
inline constexpr std::string_view SceneSuffix = ".scene.json";
inline constexpr std::string_view DataSuffix = ".data.json";
inline constexpr JsonStyle AuthoredStyle{.typeHint = "$type"};

struct AuthoredFile {
    std::string path;
    Json json;
};

// Parsed once per run, and kept for it. Null when there is no such file.
const AuthoredFile* FindAuthoredFile(const std::string& name, std::string_view suffix);

// Null when there is no such template. `announce` gets the tree before its fields are read, so that templates can
// refer to each other.
SceneObject* BuildTemplate(const std::string& name, const std::function<void(SceneObject&)>& announce);
// A tree in no scene, whose children are the scene's top-level objects.
SceneObject& BuildScene(const std::string& name);
int SceneIndexOf(const std::string& name);

// Walks the described fields of an object, and those of the records in them.
class FieldWalker : ValueVisitor {
public:
    void Walk(Object& object);

protected:
    // The innermost field, and the path to it from the object.
    const FieldInfo& CurrentField() const { return *m_steps.back().field; }
    std::string CurrentPath() const;
    bool IsInRecord() const { return m_steps.size() > 1; }
    // What a reference field beside the current one points at.
    Object* ReferenceBeside(std::string_view fieldName) const;

    void OnReference(RefBase&, const TypeInfo&) override {}
    void OnText(const std::string&) override {}

private:
    struct Step {
        void* record;
        const TypeInfo* type;
        const FieldInfo* field;
    };

    void OnRecord(void* record, const TypeInfo& type) override;

    std::vector<Step> m_steps;
};

// Throws JsonError for the first required reference that is not set. For the object's own fields it asks `guess` first.
void RequireReferences(Object& object, const std::function<RefBase(const FieldInfo&, const TypeInfo&)>& guess = {});
