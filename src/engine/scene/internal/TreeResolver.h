#pragma once

#include "engine/reflect/ValueReader.h"
#include "engine/scene/SceneObject.h"

#include <unordered_map>

// The keys under which a tree's objects and components were authored: their names or types, with any "#2".
using AuthoredLabels = std::unordered_map<const Object*, std::string>;

// Finds what a field of one object refers to: first within the template or scene whose file says it (the scope),
// nearest first, then among the assets.
class TreeResolver : public ReferenceResolver {
public:
    TreeResolver(SceneObject& from, SceneObject& scope, const AuthoredLabels& labels)
        : m_from(from), m_scope(scope), m_labels(labels) {}

    RefBase Resolve(const std::string& reference, const TypeInfo& type) const override;
    Object& FindCallTarget(const std::string& reference, const std::string& method) const override;
    // For a field left unset: what is on the object that is named like the field.
    RefBase Guess(std::string_view fieldName, const TypeInfo& type) const;

private:
    std::vector<Object*> Candidates(const std::string& reference) const;
    std::vector<SceneObject*> ObjectsAt(const std::string& path) const;
    std::vector<SceneObject*> NearestFirst() const;
    bool IsNamed(const SceneObject& object, std::string_view name) const;
    bool HasLabel(const Object& object, std::string_view label) const;

    SceneObject& m_from;
    SceneObject& m_scope;
    const AuthoredLabels& m_labels;
};
