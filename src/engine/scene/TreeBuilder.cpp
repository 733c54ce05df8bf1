/*
 * Turns the authored JSON of a template or scene into a live tree of objects. Apply walks a node,
 * lays down its template first, and makes or changes children and components at once, while field
 * values are only queued in m_values. Once the whole tree stands, Build calls announce, reads the
 * queue in order, so that outer files win over the templates below them, and then checks the
 * references. Labels, not names, tell which child or component a later file means. The queue
 * points into the files' JSON, which has to outlive the build.
 */
#include "engine/scene/internal/Authoring.h"
#include "engine/scene/internal/Lifecycle.h"
#include "engine/scene/internal/TreeResolver.h"

#include <algorithm>
#include <cctype>

namespace {

// Counts templates within templates, not children within a file. A template that contains itself
// is found by reaching this depth; no list of the names on the way is kept.
constexpr int DeepestNesting = 32;
// The interface layer's transform, which the key "rect" stands for.
constexpr std::string_view RectTypeName = "RectTransform";

// Where something was said.
struct Origin {
    const AuthoredFile* file;
    // The object that the file as a whole describes.
    SceneObject* scope;
    std::string path;
    int nesting = 0;

    // Child steps join up and other keys follow after a space: /Body and /Arm give /Body/Arm, and
    // the key Sprite below that gives /Body/Arm Sprite.
    Origin Below(const std::string& key) const {
        return {file, scope, path.empty() || key.starts_with('/') ? path + key : path + " " + key, nesting};
    }
    [[noreturn]] void Fail(const std::string& fault) const {
        throw JsonError(file->path + ": " + (path.empty() ? "" : path + ": ") + fault);
    }
    template <class Function>
    void Locate(Function function) const {
        try {
            function();
        } catch (const JsonError& error) {
            Fail(error.what());
        }
    }
};

struct FieldValue {
    Ref<Component> component;
    const FieldInfo* field;
    const Json* value;
    Origin origin;
};

// Sprite#2 gives Sprite, and a label without a # comes back whole. The suffix lets one object have
// several components of a type, or several children of one name.
std::string NameOfLabel(const std::string& label) {
    return label.substr(0, label.find('#'));
}

// Builds a template or scene in two steps: all objects and components, then their fields, so that a reference can
// point anywhere in the tree. A nested or base template is laid down first, and the outer file is applied over it.
class TreeBuilder {
public:
    TreeBuilder(const std::string& name, const AuthoredFile& file)
        : m_file(file), m_root(Lifecycle::NewObject(name, TypeOf<Transform>(), nullptr)) {}

    SceneObject& Build(const std::function<void(SceneObject&)>& announce) {
        try {
            Apply(m_root, m_file.json, {&m_file, &m_root, ""});
            announce(m_root);
            ReadValues();
            // Only the outermost file is asked, so a complete template built on an abstract one is
            // still checked.
            if (!m_file.json["abstract"].BoolOr(false)) {
                Lifecycle::ForEachObject(m_root, [this](SceneObject& object) { RequireReferencesOf(object); });
            }
        } catch (...) {
            // The root was made in the constructor, so a failure at any step has to take the
            // half-built tree away before the error goes on.
            DestroyNow(&m_root);
            throw;
        }
        return m_root;
    }

private:
    void Apply(SceneObject& object, const Json& node, const Origin& origin) {
        if (node.IsString()) {
            ApplyTemplate(object, node, origin);
            return;
        }
        if (!node.IsObject()) {
            origin.Fail(std::string("expected an object or a template's name, found ") + node.KindName());
        }
        if (const Json* base = node.Find("template")) {
            ApplyTemplate(object, *base, origin);
        }
        // Before the children, which take after their parent's transform.
        if (const Json* rect = node.Find("rect")) {
            ApplyComponent(object, std::string(RectTypeName), *rect, origin.Below("rect"));
        } else if (HasInterfaceComponent(node)) {
            ComponentFor(object, "", *TypeInfo::Find(std::string(RectTypeName)), origin);
        }
        for (const auto& [key, value] : node.Members()) {
            if (key.starts_with('/')) {
                // The first character decides what a key means: a slash for a child, a capital for
                // a component, anything else for a setting. The cast below is needed because
                // isupper is undefined for negative values, which a plain char can hold.
                ApplyChild(object, key.substr(1), value, origin.Below(key));
            } else if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front()))) {
                ApplyComponent(object, key, value, origin.Below(key));
            } else if (key != "template" && key != "rect") {
                ApplySetting(object, key, value, origin.Below(key));
            }
        }
    }

    // Such an object needs a rectangle, whether or not it says so.
    static bool HasInterfaceComponent(const Json& node) {
        for (const auto& [key, value] : node.Members()) {
            // Follows the base classes, so that types derived from these two count as well. A key
            // that names no type gives null and ends the loop at once.
            for (const TypeInfo* type = TypeInfo::Find(NameOfLabel(key)); type; type = type->Base()) {
                if (type->Name() == "Widget" || type->Name() == "Canvas") {
                    return true;
                }
            }
        }
        return false;
    }

    void ApplyTemplate(SceneObject& object, const Json& name, const Origin& origin) {
        const AuthoredFile* base = FindAuthoredFile(name.StringOr(""), TemplateSuffix);
        if (!base) {
            origin.Fail("there is no template named " + name.Dump());
        }
        if (origin.nesting >= DeepestNesting) {
            origin.Fail("the template " + name.Dump() + " contains itself");
        }
        const std::string ownName = object.Name();
        // The object becomes the scope of the template's file, so references in there are resolved
        // from this object and not from the outer root. Afterwards the object gets its own name
        // back, as the template may have set another; a name in the outer file is applied later
        // and still wins.
        Apply(object, base->json, {base, &object, "", origin.nesting + 1});
        object.SetName(ownName);
    }

    void ApplySetting(SceneObject& object, const std::string& key, const Json& value, const Origin& origin) {
        Transform& transform = *object.GetTransform();
        // Looks at the actual type of the transform, so the fields of a subclass are found too.
        // They wait in the queue with the component fields, whereas the settings below take effect
        // at once.
        if (const FieldInfo* field = transform.GetTypeInfo().FindField(key); field && key != "enabled") {
            m_values.push_back({&transform, field, &value, origin});
            return;
        }
        origin.Locate([&] {
            if (key == "name") {
                object.SetName(value.AsString());
            } else if (key == "active") {
                object.SetActive(value.AsBool());
            } else if (key == "tag") {
                object.SetTag(value.AsString());
            } else if (key == "layer") {
                object.SetLayer(value.AsString());
            } else if (key == "order") {
                // Moves it among the siblings that exist so far. Of two children made in turn with
                // order 0, the second ends up in front of the first.
                transform.SetSiblingIndex(value.AsInt());
            } else if (&object != origin.scope || (key != "abstract" && key != "index")) {
                throw JsonError("unknown key; a child's starts with \"/\" and a component's with a capital");
            }
        });
    }

    // Changes the child at that path, makes it if the last step is new, or removes it for null.
    void ApplyChild(SceneObject& parent, const std::string& path, const Json& node, const Origin& origin) {
        const auto slash = path.find('/');
        const std::string label = path.substr(0, slash);
        // Only the last step of a path may be new. The search goes by label, so a child that was
        // given another name is still found under the key that made it.
        SceneObject* child = FindChild(parent, label);
        if (!child && (slash != std::string::npos || node.IsNull())) {
            origin.Fail("there is no child named \"" + label + "\"");
        }
        if (slash != std::string::npos) {
            ApplyChild(*child, path.substr(slash + 1), node, origin);
        } else if (node.IsNull()) {
            DestroyNow(child);
        } else {
            if (!child) {
                Transform* parentTransform = parent.GetTransform();
                // The child gets the same type of transform as its parent, so what is made below a
                // rectangle is a rectangle too.
                child = &Lifecycle::NewObject(NameOfLabel(label), parentTransform->GetTypeInfo(), parentTransform);
                m_labels[child] = label;
            }
            Apply(*child, node, origin);
        }
    }

    SceneObject* FindChild(const SceneObject& parent, const std::string& label) {
        for (const Transform* child : parent.GetTransform()->ChildList()) {
            if (m_labels[child->GetSceneObject()] == label) {
                return child->GetSceneObject();
            }
        }
        return nullptr;
    }

    void ApplyComponent(SceneObject& object, const std::string& label, const Json& node, const Origin& origin) {
        const TypeInfo* type = TypeInfo::Find(NameOfLabel(label));
        if (!type || !type->IsA(TypeOf<Component>()) || !type->CanCreate()) {
            origin.Fail("\"" + NameOfLabel(label) + "\" is not a described component type");
        }
        if (node.IsNull()) {
            Component* inherited = FindComponent(object, label);
            if (!inherited) {
                origin.Fail("there is no such component to remove");
            }
            DestroyNow(inherited);
            return;
        }
        Component& component = ComponentFor(object, label, *type, origin);
        // A bare value is short for an object that sets only the type's main field.
        if (!node.IsObject()) {
            m_values.push_back({&component, MainField(*type), &node, origin});
            return;
        }
        for (const auto& [key, value] : node.Members()) {
            const FieldInfo* field = type->FindField(key);
            if (!field || field->isState) {
                origin.Fail(type->Name() + " has no field \"" + key + "\"");
            }
            Origin fieldOrigin = origin;
            fieldOrigin.path += "." + key;
            m_values.push_back({&component, field, &value, std::move(fieldOrigin)});
        }
    }

    Component* FindComponent(const SceneObject& object, const std::string& label) {
        const auto hasLabel = [&](const Component* component) { return m_labels[component] == label; };
        const auto found = std::ranges::find_if(object.Components(), hasLabel);
        return found != object.Components().end() ? *found : nullptr;
    }

    // A subclass takes the place, and the values, of a base class that came with a template.
    Component& ComponentFor(SceneObject& object, const std::string& label, const TypeInfo& type, const Origin& origin) {
        if (type.IsA(TypeOf<Transform>())) {
            Transform& transform = *object.GetTransform();
            // An object has one transform, so another type takes its place and is not added beside
            // it. Asking for the type it has, or a base of that, changes nothing.
            return transform.GetTypeInfo().IsA(type) ? transform : Replace(transform, type);
        }
        if (Component* existing = FindComponent(object, label)) {
            return *existing;
        }
        const auto givesWay = [&](const Component* other) {
            // Only a component made by another file gives way, so two related types in the same
            // file stand side by side.
            const auto made = m_origins.find(other);
            return made != m_origins.end() && made->second.file != origin.file && type.IsA(other->GetTypeInfo());
        };
        const auto base = std::ranges::find_if(object.Components(), givesWay);
        // A label with a # asks for one more component and so never replaces one.
        const bool replaces = base != object.Components().end() && label == NameOfLabel(label);
        Component& made = replaces ? Replace(**base, type) : Lifecycle::Attach(object, Lifecycle::NewComponent(type));
        m_labels[&made] = label;
        // Assigns and does not merely insert, since a new component may lie at the address of one
        // that was destroyed earlier.
        m_origins.insert_or_assign(&made, origin);
        return made;
    }

    Component& Replace(Component& old, const TypeInfo& type) {
        Component& fresh = Lifecycle::Replace(old, type);
        // Values queued for the old component have to reach the new one, or what the template had
        // set would be lost.
        for (FieldValue& value : m_values) {
            if (value.component == &old) {
                value.component = &fresh;
            }
        }
        return fresh;
    }

    void ReadValues() {
        for (auto value = m_values.begin(); value != m_values.end(); ++value) {
            try {
                Read(*value);
            } catch (const JsonError& error) {
                // An overridden value may well point at something that the override took away.
                const auto overrides = [&](const FieldValue& later) {
                    return later.component == value->component && later.field == value->field &&
                           !later.value->IsObject();
                };
                // Say a template points a field at a child that the outer file removes: the error
                // is dropped if the outer file also sets that field. An object as the later value
                // does not count as such an override.
                if (std::none_of(value + 1, m_values.end(), overrides)) {
                    value->origin.Fail(error.what());
                }
            }
        }
    }

    void Read(const FieldValue& value) const {
        // Values whose component is gone, such as one removed with null by an outer file, are left
        // out.
        if (Component* component = value.component) {
            const TreeResolver resolver(*component->GetSceneObject(), *value.origin.scope, m_labels);
            // The cast to void* gives the start of the complete object, which is what its own type
            // information describes; a pointer to a base class need not have that address.
            ReadField(dynamic_cast<void*>(component), component->GetTypeInfo(), *value.field,
                      ValueReader(*value.value, AuthoredStyle, &resolver));
        }
    }

    void RequireReferencesOf(SceneObject& object) const {
        // Resolves from the root of the whole tree, as this check runs over the finished objects
        // and no longer knows which file each came from.
        const TreeResolver resolver(object, m_root, m_labels);
        const auto guess = [&](const FieldInfo& field, const TypeInfo& type) {
            return resolver.Guess(field.name, type);
        };
        for (Component* component : object.Components()) {
            try {
                RequireReferences(*component, guess);
            } catch (const JsonError& error) {
                throw JsonError(m_file.path + ": " + object.Path() + " " + component->GetTypeInfo().Name() + "." +
                                error.what());
            }
        }
    }

    const AuthoredFile& m_file;
    SceneObject& m_root;
    AuthoredLabels m_labels;
    std::unordered_map<const Component*, Origin> m_origins;
    // In the order in which they were said. Both the reading and the search for overrides rely on
    // it, so new values have to go at the end.
    std::vector<FieldValue> m_values;
};

const AuthoredFile& SceneFile(const std::string& name) {
    const AuthoredFile* file = FindAuthoredFile(name, SceneSuffix);
    if (!file) {
        throw JsonError("there is no scene named \"" + name + "\"");
    }
    return *file;
}

} // namespace

SceneObject* BuildTemplate(const std::string& name, const std::function<void(SceneObject&)>& announce) {
    const AuthoredFile* file = FindAuthoredFile(name, TemplateSuffix);
    // A missing file gives null, while a fault inside a file throws. The builder is a temporary,
    // but the tree it made lives on.
    return file ? &TreeBuilder(name, *file).Build(announce) : nullptr;
}

SceneObject& BuildScene(const std::string& name) {
    const AuthoredFile& file = SceneFile(name);
    return TreeBuilder(name, file).Build([&](const SceneObject& holder) {
        // The one component that is allowed is the transform. This runs before any field is read.
        if (holder.Components().size() > 1) {
            throw JsonError(file.path + ": a scene has no components of its own; put them on a child");
        }
    });
}

int SceneIndexOf(const std::string& name) {
    // An index of -1 means that the scene's file gives none; a scene without a file throws.
    return SceneFile(name).json["index"].IntOr(-1);
}
