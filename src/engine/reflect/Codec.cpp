/*
 * Moves described fields between an object and JSON, and from one object to another. Records go
 * field by field: the instance is upcast to the class that declares the field, FieldInfo::With
 * gives the value's address, and the field's own type reads, writes or copies it, which for a
 * nested record leads back here. Hand-written data, told by IsAuthored, may use short forms but
 * fails on an unknown key. An object must be in the CloneMap before references to it are copied,
 * or they keep pointing at the original.
 */
#include "engine/reflect/Codec.h"

namespace {

void RequireDescribed(const TypeInfo& type) {
    if (!type.IsDescribed() && type.Fields().empty()) {
        throw std::logic_error(type.FullName() + " is used as a record but has no DESCRIBE");
    }
}

void ReadKey(void* instance, const TypeInfo& type, const FieldInfo& field, const Json& value,
             const ValueReader& parent) {
    try {
        ReadField(instance, type, field, ValueReader(value, parent.Style(), parent.Resolver()));
    } catch (const JsonError& error) {
        RethrowAt(error, field.name);
    }
}

// By hand, a record may be its fields in a row, or just the first of them.
void ReadFieldsInOrder(void* instance, const TypeInfo& type, const ValueReader& reader) {
    // An array is taken as the row of fields, so [1, 2] sets the first field to 1 and the second
    // to 2, even when the first is itself a list. Fields past the end of the row keep their
    // values.
    const Json values = reader.Value().IsArray() ? reader.Value() : Json::Array({reader.Value()});
    const auto& fields = type.Fields();
    if (values.Size() > fields.size()) {
        throw JsonError("too many values for a " + type.Name());
    }
    for (std::size_t index = 0; index < values.Size(); ++index) {
        ReadKey(instance, type, *fields[index], values[index], reader);
    }
}

Json WriteField(const void* instance, const TypeInfo& type, const FieldInfo& field, const JsonStyle& style) {
    Json json;
    field.With(type.Upcast(const_cast<void*>(instance), *field.declarer), false,
               [&](void* value) { json = field.type->write(value, style); });
    return json;
}

} // namespace

RefBase CloneMap::Map(const RefBase& original, const TypeInfo& type) const {
    // Most references that a template holds are empty, or lead out of it.
    const Object* object = original.GetObject();
    // A clear bit proves that the object was not added; a set bit may come from another object
    // that shares it, so the list still has to be searched.
    if (!object || (m_present & BitOf(object)) == 0) return original;
    // Most clones are of a few objects, which are looked through from the newest, with no sort, which would take a
    // block of memory for each clone.
    if (m_copies.size() <= MostUnsorted) {
        const auto found = std::ranges::find(m_copies.rbegin(), m_copies.rend(), original.GetObject(),
                                             [](const auto& entry) { return entry.first; });
        return found != m_copies.rend() ? type.RefTo(found->second) : original;
    }
    const auto byOriginal = [](const auto& entry) { return entry.first; };
    // The sort is stable, so copies of one original stay in the order they were added: if copies 1
    // and 3 were given for it, the upper bound lies just past 3, and one step back finds it. Add
    // clears the flag, so the next look sorts again.
    if (!std::exchange(m_inOrder, true)) std::ranges::stable_sort(m_copies, std::less(), byOriginal);
    // The last of those for this original, which was given latest.
    const auto after = std::ranges::upper_bound(m_copies, original.GetObject(), std::less(), byOriginal);
    if (after == m_copies.begin() || std::prev(after)->first != original.GetObject()) return original;
    return type.RefTo(std::prev(after)->second);
}

void ReadField(void* instance, const TypeInfo& type, const FieldInfo& field, const ValueReader& reader) {
    // Offsets and accessors belong to the declaring class's part of the object, hence the upcast.
    // Passing true hands a property's new value to its setter after the read.
    field.With(type.Upcast(instance, *field.declarer), true, [&](void* value) { field.type->read(value, reader); });
}

void ReadFields(void* instance, const TypeInfo& type, const ValueReader& reader) {
    RequireDescribed(type);
    const Json& json = reader.Value();
    if (!json.IsObject() && !json.IsNull()) {
        if (!reader.IsAuthored()) {
            reader.Expected("an object");
        }
        ReadFieldsInOrder(instance, type, reader);
        return;
    }
    for (const auto& [key, value] : json.Members()) {
        const FieldInfo* field = type.FindField(key);
        if (field && !field->isState) {
            // A null in hand-written data is read as a value, which makes a whole number 0; in
            // other data it leaves the field as it was.
            if (reader.IsAuthored() || !value.IsNull()) {
                ReadKey(instance, type, *field, value, reader);
            }
        } else if (reader.IsAuthored() && key != reader.Style().typeHint) {
            // State fields end here too, as if unknown. The type hint is let through because it
            // names the type and sets no field.
            throw JsonError(type.Name() + " has no field \"" + key + "\"");
        }
    }
}

Json WriteFields(const void* instance, const TypeInfo& type, const JsonStyle& style) {
    RequireDescribed(type);
    Json json = Json::Object();
    if (!style.typeHint.empty()) {
        json.Set(style.typeHint, type.FullName());
    }
    for (const FieldInfo* field : type.Fields()) {
        // A shorthand has no getter, and its access calls the setter even when told that nothing
        // changes, so writing one would overwrite other fields with an empty value.
        if (field->isState || field->isShorthand) {
            continue;
        }
        Json value = WriteField(instance, type, *field, style);
        if (!value.IsNull() || !style.omitNulls) {
            json.Set(field->name, std::move(value));
        }
    }
    return json;
}

void CopyFields(void* to, const void* from, const TypeInfo& type, const CloneMap& clones) {
    // The fields come class by class, so each part is found once: a level copies a great many.
    const TypeInfo* declarer = nullptr;
    void* toPart = nullptr;
    void* fromPart = nullptr;
    for (const FieldInfo* field : type.Fields()) {
        if (field->isState || field->isShorthand) {
            continue;
        }
        if (field->declarer != declarer) {
            declarer = field->declarer;
            toPart = type.Upcast(to, *declarer);
            fromPart = type.Upcast(const_cast<void*>(from), *declarer);
        }
        if (!field->access) {
            field->type->copy(static_cast<char*>(toPart) + field->offset, static_cast<char*>(fromPart) + field->offset,
                              clones);
            continue;
        }
        // Each step holds only the one reference, which a function keeps without taking memory for it: objects are
        // copied many fields at a time whenever a level is built.
        struct Step {
            const FieldInfo& field;
            void* toPart;
            const CloneMap& clones;
            void* original = nullptr;
        } step{*field, toPart, clones};
        // A property's getter fills a temporary that lasts only as long as this callback, so the
        // copy is made inside it. Only the target's access is told of a change, so the original's
        // setter is not called.
        field->With(fromPart, false, [&step](void* original) {
            step.original = original;
            step.field.With(step.toPart, true,
                            [&step](void* copy) { step.field.type->copy(copy, step.original, step.clones); });
        });
    }
}

// Goes from the type towards its bases, so a subclass's own first field comes before an inherited
// one. Null means that no class had anything but state.
const FieldInfo* MainField(const TypeInfo& type) {
    for (const TypeInfo* owner = &type; owner; owner = owner->Base()) {
        for (const FieldInfo& field : owner->Members().fields) {
            if (!field.isState) {
                return &field;
            }
        }
    }
    return nullptr;
}

std::optional<Json> InspectField(const Object& object, std::string_view field) {
    const FieldInfo* info = object.GetTypeInfo().FindField(field);
    if (!info || info->isShorthand) {
        return std::nullopt;
    }
    // The cast to void gives the start of the whole object, which the upcast from its real type
    // counts from.
    return WriteField(dynamic_cast<const void*>(&object), object.GetTypeInfo(), *info, {});
}

namespace detail {

std::int64_t ReadInteger(const ValueReader& reader, std::int64_t lowest, std::int64_t highest) {
    if (reader.Value().IsNull()) {
        return 0;
    }
    if (reader.IsAuthored() && !reader.Value().IsInteger()) {
        reader.Expected("a whole number");
    }
    const std::int64_t value = reader.Value().AsInt64();
    // The limits come from the field's type: a signed 8-bit field takes -128 to 127, so 200
    // throws. Null has already given 0 without this test.
    if (value < lowest || value > highest) {
        throw JsonError(std::to_string(value) + " is out of range");
    }
    return value;
}

std::int64_t ReadEnum(const ValueReader& reader, const EnumInfo* names) {
    const Json& json = reader.Value();
    if (!json.IsString()) {
        return json.IsNull() ? 0 : json.AsInt64();
    }
    const auto value = names ? names->Parse(json.AsString(), true) : EnumInfo("", {}).Parse(json.AsString());
    if (value) {
        return *value;
    }
    if (!names) {
        reader.Expected("a number, as the enumeration has no ENUM_NAMES");
    }
    std::string choices;
    for (const EnumInfo::Entry& entry : names->Entries()) {
        choices += (choices.empty() ? "" : ", ") + entry.name;
    }
    throw JsonError(json.Dump() + " is not one of " + choices);
}

Json WriteEnum(std::int64_t value, const EnumInfo* names, const JsonStyle& style) {
    return names && style.enumNames ? Json(names->NameOf(value)) : Json(value);
}

// Only hand-written data can refer to objects.
RefBase ReadReference(const ValueReader& reader, const TypeInfo& type) {
    // A resolver is thus needed only for hand-written references. The type name that
    // WriteReference puts out is not read back from saved data: the reference comes back empty.
    if (reader.Value().IsNull() || !reader.IsAuthored()) {
        return {};
    }
    return reader.Resolver()->Resolve(reader.Value().AsString(), type);
}

Json WriteReference(const RefBase& reference) {
    const Object* object = reference.GetObject();
    return object ? Json(object->GetTypeInfo().Name()) : Json();
}

// By hand, a list of one may leave out its brackets.
void ReadItems(const ValueReader& reader, void* list, void (*append)(void*, const ValueReader&)) {
    const Json& json = reader.Value();
    // The list's own reader goes to append, so an error in a lone item carries no index, while the
    // items of an array are read under "0", "1" and so on.
    if (reader.IsAuthored() && !json.IsArray() && !json.IsNull()) {
        append(list, reader);
        return;
    }
    std::size_t index = 0;
    for (const Json& item : json.Items()) {
        reader.ReadPart(item, std::to_string(index++), list, append);
    }
}

// A hint can only choose among the subclasses of the declared type.
const TypeInfo& HintedType(const ValueReader& reader, const TypeInfo& declared) {
    const std::string_view hintKey = reader.Style().typeHint;
    const Json* hint = hintKey.empty() ? nullptr : reader.Value().Find(hintKey);
    const TypeInfo* type = hint ? TypeInfo::Find(hint->AsString()) : &declared;
    if (!type || !type->IsA(declared)) {
        throw JsonError(hint->Dump() + " is not a described kind of " + declared.Name());
    }
    if (!type->CanCreate()) {
        throw JsonError("cannot create a " + type->Name() + ": it is abstract or has no DESCRIBE");
    }
    return *type;
}

// JSON keys are texts, so a whole-number key 7 becomes "7", which the map codec parses back into a
// number. A text key is used as it is, since Dump would put quotes round it.
std::string KeyText(const Json& key) {
    return key.IsString() ? key.AsString() : key.Dump();
}

} // namespace detail
