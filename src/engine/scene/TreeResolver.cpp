/*
 * Turns a reference written in a scene or template file into the object, component or asset that
 * it means. A path is expanded into matching objects, these into candidates with their components,
 * and the first candidate whose type fits wins. So the order of the lists decides between equals,
 * and it runs from the referring object outwards to the scope. The label map is held by reference
 * and must outlive the resolver.
 */
#include "engine/scene/internal/TreeResolver.h"

#include "engine/scene/AssetLibrary.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

SceneObject* ParentOf(const SceneObject& object) {
    const Transform* parent = object.GetTransform()->Parent();
    return parent ? parent->GetSceneObject() : nullptr;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Taken as unsigned char because tolower is undefined for the negative values that a plain
    // char can hold.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

void AddWithComponents(std::vector<Object*>& candidates, SceneObject& object) {
    candidates.push_back(&object);
    candidates.insert(candidates.end(), object.Components().begin(), object.Components().end());
}

RefBase FirstOfType(const std::vector<Object*>& candidates, const TypeInfo& type) {
    const auto fits = [&](const Object* candidate) { return candidate->GetTypeInfo().IsA(type); };
    const auto found = std::ranges::find_if(candidates, fits);
    return found != candidates.end() ? type.RefTo(*found) : RefBase();
}

} // namespace

RefBase TreeResolver::Resolve(const std::string& reference, const TypeInfo& type) const {
    const bool isAsset = reference.starts_with('@');
    // An asset type never looks in the tree, and "@" sends a field of another type straight to the
    // library too.
    if (isAsset || type.IsA(TypeOf<Asset>())) {
        return AssetLibrary::Load(type, reference.substr(isAsset ? 1 : 0));
    }
    const std::vector<Object*> candidates = Candidates(reference);
    RefBase found = FirstOfType(candidates, type);
    if (!found.IsAlive()) {
        found = AssetLibrary::Find(type, reference);
    }
    if (!found.IsAlive()) {
        throw JsonError(candidates.empty() ? "there is no " + type.Name() + " named \"" + reference + "\""
                                           : "\"" + reference + "\" has no " + type.Name());
    }
    return found;
}

Object& TreeResolver::FindCallTarget(const std::string& reference, const std::string& method) const {
    std::vector<Object*> candidates;
    if (reference.empty()) {
        // Climbs to the scope, which is still included, so a nearer object's method hides one
        // further up.
        for (SceneObject* object = &m_from; object; object = object == &m_scope ? nullptr : ParentOf(*object)) {
            AddWithComponents(candidates, *object);
        }
    } else if (candidates = Candidates(reference); candidates.empty()) {
        candidates.push_back(Resolve(reference, TypeOf<DataAsset>()).GetObject());
    }
    for (Object* candidate : candidates) {
        if (candidate->GetTypeInfo().FindMethod(method)) {
            return *candidate;
        }
    }
    throw JsonError("nothing on " + (reference.empty() ? "this object or above it" : "\"" + reference + "\"") +
                    " lists a method \"" + method + "\"");
}

RefBase TreeResolver::Guess(std::string_view fieldName, const TypeInfo& type) const {
    // "m_closeButton" is looked up as "closeButton", which matches an object named "CloseButton".
    const std::string_view name = fieldName.substr(fieldName.starts_with("m_") ? 2 : 0);
    std::vector<Object*> candidates;
    for (SceneObject* object : NearestFirst()) {
        if (SameIgnoringCase(object->Name(), name)) {
            AddWithComponents(candidates, *object);
        }
    }
    return FirstOfType(candidates, type);
}

// "Path" gives the objects there and their components; "Path:Label" only the components with that key.
std::vector<Object*> TreeResolver::Candidates(const std::string& reference) const {
    const auto colon = reference.find(':');
    std::vector<Object*> candidates;
    // ":Label" has an empty path and means the object itself, hence the "."; without a colon the
    // whole reference is the path.
    for (SceneObject* object : ObjectsAt(colon == 0 ? "." : reference.substr(0, colon))) {
        AddWithComponents(candidates, *object);
    }
    if (colon != std::string::npos) {
        const std::string label = reference.substr(colon + 1);
        const TypeInfo* type = TypeInfo::Find(label);
        std::erase_if(candidates, [&](const Object* candidate) {
            // A label that is a type's name also keeps what is derived from that type.
            return type ? !candidate->GetTypeInfo().IsA(*type) : !HasLabel(*candidate, label);
        });
    }
    return candidates;
}

// A path starts at "/" (the scope), ".", "..", or any object with its first name.
std::vector<SceneObject*> TreeResolver::ObjectsAt(const std::string& path) const {
    std::istringstream steps(path);
    std::string step;
    std::vector<SceneObject*> objects{&m_from};
    // A leading dot leaves the first step unread for the loop below. Otherwise "Door/Handle"
    // starts from whatever is named Door, and "/Door" has an empty first step, which stands for
    // the scope.
    if (!path.starts_with('.') && std::getline(steps, step, '/')) {
        objects = step.empty() ? std::vector{&m_scope} : NearestFirst();
        std::erase_if(objects, [&](const SceneObject* object) { return !step.empty() && !IsNamed(*object, step); });
    }
    while (std::getline(steps, step, '/')) {
        std::vector<SceneObject*> next;
        for (SceneObject* object : objects) {
            // ".." at the scope yields nothing, so a path cannot climb out of it.
            if (step == "." || (step == ".." && object != &m_scope)) {
                next.push_back(step == "." ? object : ParentOf(*object));
            }
            for (const Transform* child : object->GetTransform()->ChildList()) {
                if (IsNamed(*child->GetSceneObject(), step)) {
                    next.push_back(child->GetSceneObject());
                }
            }
        }
        objects = std::move(next);
    }
    // An empty path reads no steps and would leave the object itself in the list.
    return path.empty() ? std::vector<SceneObject*>() : objects;
}

// The object and what is below it, level by level; then the same for each ancestor up to the scope.
std::vector<SceneObject*> TreeResolver::NearestFirst() const {
    std::vector<SceneObject*> objects;
    const SceneObject* done = nullptr;
    // With B holding C, and the scope A holding B and D, the list from B is B, C, A, D: `done` is
    // the subtree just listed, which its parent must skip. The scope must be this object or one
    // above it, since the climb ends only there.
    for (SceneObject* top = &m_from; done != &m_scope; done = std::exchange(top, ParentOf(*top))) {
        objects.push_back(top);
        // The list is its own queue: children join at the end while the index moves on, and an
        // index stays good when the vector grows.
        for (std::size_t index = objects.size() - 1; index < objects.size(); ++index) {
            for (const Transform* child : objects[index]->GetTransform()->ChildList()) {
                if (child->GetSceneObject() != done) {
                    objects.push_back(child->GetSceneObject());
                }
            }
        }
    }
    return objects;
}

bool TreeResolver::IsNamed(const SceneObject& object, std::string_view name) const {
    return object.Name() == name || HasLabel(object, name);
}

bool TreeResolver::HasLabel(const Object& object, std::string_view label) const {
    const auto own = m_labels.find(&object);
    return own != m_labels.end() && own->second == label;
}
