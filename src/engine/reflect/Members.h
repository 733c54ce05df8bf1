#pragma once

#include "engine/base/Json.h"
#include "engine/reflect/CallArgument.h"
#include "engine/reflect/TypeInfo.h"

#include <atomic>
#include <deque>
#include <functional>

class CloneMap;
class EnumInfo;
class ValueReader;
class ValueVisitor;
struct JsonStyle;

// How values of one C++ type are read, written, copied and searched.
struct ValueType {
    void (*read)(void* value, const ValueReader& reader);
    Json (*write)(const void* value, const JsonStyle& style);
    void (*copy)(void* to, const void* from, const CloneMap& clones);
    void (*visit)(void* value, ValueVisitor& visitor);
};

// One described field. Its functions take the part of the instance that is a `declarer`.
struct FieldInfo {
    using Use = std::function<void(void* value)>;
    // Calls `use` with a copy of a property's value, and stores it back if `changes` is set.
    using Access = void (*)(const FieldInfo& field, void* declarer, bool changes, const Use& use);

    void With(void* declarerPart, bool changes, const Use& use) const;

    std::string name;
    const TypeInfo* declarer = nullptr;
    const ValueType* type = nullptr;
    std::ptrdiff_t offset = 0;
    Access access = nullptr;
    // The getter's and the setter's member pointers, as bytes.
    std::uintptr_t accessors[2][2] = {};

    bool isOptional = false;
    // Can be looked at, but is neither loaded, saved nor copied.
    bool isState = false;
    // Is read, but neither written nor copied.
    bool isShorthand = false;
    // For a text that names something: the kind of name, and the field that says where to look it up.
    std::string nameKind;
    std::string nameSource;
};

// One method that data may call.
struct MethodInfo {
    enum class Parameter { None, Bool, Int, Float, String, Object };

    bool Accepts(const CallArgument& argument) const;

    std::string name;
    const TypeInfo* declarer = nullptr;
    Parameter parameter = Parameter::None;
    const TypeInfo* objectType = nullptr;
    const EnumInfo* enumNames = nullptr;
    std::function<void(void* declarerPart, const CallArgument& argument)> call;
};

// One injected field.
struct InjectionInfo {
    const TypeInfo* declarer = nullptr;
    const TypeInfo* wanted = nullptr;
    std::ptrdiff_t offset = 0;
    bool isOptional = false;
    bool fromSiblings = false;
    // Set for a list; any other field is a RefBase.
    void (*assignList)(void* field, const std::vector<RefBase>& found) = nullptr;
};

// What a type's own DESCRIBE said.
struct TypeMembers {
    bool isDescribed = false;
    Object* (*createObject)() = nullptr;
    void* (*createRecord)() = nullptr;
    void (*freeRecord)(void*) = nullptr;
    std::deque<FieldInfo> fields;
    std::deque<MethodInfo> methods;
    std::deque<InjectionInfo> injections;

    // With the inherited ones; gathered on first use. Read without the registry's lock once set: every object that is
    // copied or injected asks for them.
    std::atomic<bool> isGathered = false;
    std::vector<const FieldInfo*> allFields;
    std::vector<const InjectionInfo*> allInjections;
};
