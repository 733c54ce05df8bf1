/*
 * Walks the described fields of an object and of the records nested in it, keeping a stack of
 * steps that gives the current path and the fields beside it. The walker defined here looks for
 * references that are neither set nor optional, tries a guess where one is allowed, and reports
 * with its path what stays unset.
 */
#include "engine/scene/internal/Authoring.h"

namespace {

class ReferenceReader : public ValueVisitor {
public:
    void OnReference(RefBase& reference, const TypeInfo&) override { found = reference.GetObject(); }
    void OnText(const std::string&) override {}
    void OnRecord(void*, const TypeInfo&) override {}

    Object* found = nullptr;
};

class RequiredReferences : public FieldWalker {
public:
    using Guess = std::function<RefBase(const FieldInfo&, const TypeInfo&)>;

    explicit RequiredReferences(const Guess& guess) : m_guess(guess) {}

private:
    void OnReference(RefBase& reference, const TypeInfo& type) override {
        if (reference.IsSet() || CurrentField().isOptional) {
            return;
        }
        // A guess is made only outside nested records and for fields without `access`; it may come
        // back unset, which the next check catches.
        if (m_guess && !IsInRecord() && !CurrentField().access) {
            reference = m_guess(CurrentField(), type);
        }
        if (!reference.IsSet()) {
            RethrowAt(JsonError("a required reference to a " + type.Name() + " is not set"), CurrentPath());
        }
    }

    const Guess& m_guess;
};

} // namespace

void FieldWalker::Walk(Object& object) {
    // An exception out of an earlier walk skips its pop_back and leaves steps behind.
    m_steps.clear();
    // The cast to void* gives the address of the most derived object, which is what its own
    // TypeInfo describes.
    OnRecord(dynamic_cast<void*>(&object), object.GetTypeInfo());
}

void FieldWalker::OnRecord(void* record, const TypeInfo& type) {
    for (const FieldInfo* field : type.Fields()) {
        if (!field->isState && !field->isShorthand) {
            m_steps.push_back({record, &type, field});
            // A field may be declared by a base class, so the record's address is first moved to
            // that base.
            field->With(type.Upcast(record, *field->declarer), false,
                        [&](void* value) { field->type->visit(value, *this); });
            m_steps.pop_back();
        }
    }
}

std::string FieldWalker::CurrentPath() const {
    std::string path;
    for (const Step& step : m_steps) {
        path += (path.empty() ? "" : ".") + step.field->name;
    }
    return path;
}

Object* FieldWalker::ReferenceBeside(std::string_view fieldName) const {
    // Goes from the innermost record outwards, so a nested record's field hides one of the same
    // name further out.
    for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step) {
        if (const FieldInfo* field = step->type->FindField(fieldName)) {
            ReferenceReader reader;
            field->With(step->type->Upcast(step->record, *field->declarer), false,
                        [&](void* value) { field->type->visit(value, reader); });
            return reader.found;
        }
    }
    throw JsonError(CurrentPath() + ": there is no field \"" + std::string(fieldName) + "\" beside it");
}

void RequireReferences(Object& object, const std::function<RefBase(const FieldInfo&, const TypeInfo&)>& guess) {
    RequiredReferences(guess).Walk(object);
}
