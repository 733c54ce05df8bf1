#pragma once

#include "engine/reflect/Codec.h"
#include "engine/reflect/Described.h"

#include <cstring>

// Lists a DESCRIBED type's members, in its source file. See docs/engine/reflect.md.
//
//     DESCRIBE(MoveCounter) {
//         FIELDS(m_label, m_warnAt);
//         FIELD(m_glow).Optional();
//         INJECTS(m_gameManager);
//         METHODS(Shake);
//     }
#define DESCRIBE(...)                                                            \
    [[maybe_unused]] static const bool DESCRIBE_JOIN(s_described, __COUNTER__) = \
        ::TypeAccess::Register<__VA_ARGS__>();                                   \
    void __VA_ARGS__::Describe([[maybe_unused]] ::TypeBuilder<__VA_ARGS__>& type)

// Short forms for members that go by their own names.
#define FIELD(member) type.Field(#member, &Self::member)
#define FIELDS(...) DESCRIBE_EACH(FIELD, __VA_ARGS__)
#define OPTIONAL_FIELDS(...) DESCRIBE_EACH(DESCRIBE_OPTIONAL, __VA_ARGS__)
#define STATE(...) DESCRIBE_EACH(DESCRIBE_STATE, __VA_ARGS__)
#define INJECTS(...) DESCRIBE_EACH(DESCRIBE_INJECT, __VA_ARGS__)
#define METHODS(...) DESCRIBE_EACH(DESCRIBE_METHOD, __VA_ARGS__)

#define DESCRIBE_OPTIONAL(member) FIELD(member).Optional()
#define DESCRIBE_STATE(member) type.State(#member, &Self::member)
#define DESCRIBE_INJECT(member) type.Injects(&Self::member)
#define DESCRIBE_METHOD(member) type.Method(#member, &Self::member)
#define DESCRIBE_JOIN(a, b) DESCRIBE_JOIN_NOW(a, b)
#define DESCRIBE_JOIN_NOW(a, b) a##b
// Applies a macro to each of up to 64 arguments, by having the preprocessor scan the result again and again.
#define DESCRIBE_EACH(macro, ...) DESCRIBE_SCAN64(DESCRIBE_STEP(macro, __VA_ARGS__))
#define DESCRIBE_STEP(macro, first, ...) macro(first) __VA_OPT__(, DESCRIBE_AGAIN DESCRIBE_PARENS(macro, __VA_ARGS__))
#define DESCRIBE_AGAIN() DESCRIBE_STEP
#define DESCRIBE_PARENS ()
#define DESCRIBE_SCAN64(...) DESCRIBE_SCAN16(DESCRIBE_SCAN16(DESCRIBE_SCAN16(DESCRIBE_SCAN16(__VA_ARGS__))))
#define DESCRIBE_SCAN16(...) DESCRIBE_SCAN4(DESCRIBE_SCAN4(DESCRIBE_SCAN4(DESCRIBE_SCAN4(__VA_ARGS__))))
#define DESCRIBE_SCAN4(...) DESCRIBE_SCAN(DESCRIBE_SCAN(DESCRIBE_SCAN(DESCRIBE_SCAN(__VA_ARGS__))))
#define DESCRIBE_SCAN(...) __VA_ARGS__

namespace detail {

class TypeBuilderBase {
public:
    explicit TypeBuilderBase(const TypeInfo& type) : m_type(type) {}

protected:
    FieldInfo& AddField(const char* name, const ValueType& type, std::ptrdiff_t offset);
    FieldInfo& LastField();
    void MarkName(const char* kind, const char* sourceField);
    MethodInfo& AddMethod(const char* name);
    InjectionInfo& AddInjection(const TypeInfo& wanted, std::ptrdiff_t offset);

private:
    const TypeInfo& m_type;
};

// A pointer to a data member is its offset in the C++ ABI of every platform we build for.
template <class T, class Value>
std::ptrdiff_t OffsetOf(Value T::*member) {
    static_assert(sizeof(member) == sizeof(std::ptrdiff_t));
    return __builtin_bit_cast(std::ptrdiff_t, member);
}

float NumberOf(const CallArgument& argument);
Object* ObjectOf(const CallArgument& argument);

// How a method's parameter is described, and made from a CallArgument that it accepts.
template <class P>
struct Parameter {
    static void Describe(MethodInfo& method) {
        using Kind = MethodInfo::Parameter;
        method.parameter = std::is_same_v<P, bool>       ? Kind::Bool
                           : std::is_floating_point_v<P> ? Kind::Float
                           : std::is_class_v<P>          ? Kind::String
                                                         : Kind::Int;
        method.enumNames = EnumNamesOrNull<P>();
    }
    static P From(const CallArgument& argument) {
        if constexpr (std::is_same_v<P, bool>) {
            return std::get<bool>(argument);
        } else if constexpr (std::is_floating_point_v<P>) {
            return NumberOf(argument);
        } else if constexpr (std::is_class_v<P>) {
            return std::get<std::string>(argument);
        } else {
            return static_cast<P>(std::get<int>(argument));
        }
    }
};

template <class P>
struct Parameter<Ref<P>> {
    static void Describe(MethodInfo& method) {
        method.parameter = MethodInfo::Parameter::Object;
        method.objectType = &TypeOf<P>();
    }
    static Ref<P> From(const CallArgument& argument) { return RefAs<P>(ObjectOf(argument)); }
};

template <class P>
struct Parameter<P*> : Parameter<Ref<P>> {};

} // namespace detail

// What DESCRIBE talks to, under the name `type`.
template <class T>
class TypeBuilder : detail::TypeBuilderBase {
public:
    using TypeBuilderBase::TypeBuilderBase;

    // A field that is loaded, saved and cloned. The name is its key in JSON.
    template <class Value, class Class>
    TypeBuilder& Field(const char* name, Value Class::*member) {
        AddField(name, ErasedCodec<Value>::Type, detail::OffsetOf<T, Value>(member));
        return *this;
    }

    // The same, through a getter and a setter.
    template <class Getter, class Setter>
    TypeBuilder& Property(const char* name, Getter get, Setter set) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        FieldInfo& field = AddField(name, ErasedCodec<Value>::Type, 0);
        std::memcpy(field.accessors[0], &get, sizeof(get));
        std::memcpy(field.accessors[1], &set, sizeof(set));
        field.access = [](const FieldInfo& info, void* part, bool changes, const FieldInfo::Use& use) {
            Value value = (static_cast<T*>(part)->*Unpack<Getter>(info.accessors[0]))();
            use(&value);
            if (changes) {
                (static_cast<T*>(part)->*Unpack<Setter>(info.accessors[1]))(std::move(value));
            }
        };
        return *this;
    }

    // A key of hand-written data that sets other fields. The setter may take a Json, and throw JsonError.
    template <class Argument, class Class>
    TypeBuilder& Shorthand(const char* name, void (Class::*set)(Argument)) {
        using Value = std::remove_cvref_t<Argument>;
        FieldInfo& field = AddField(name, ErasedCodec<Value>::Type, 0);
        field.isShorthand = true;
        std::memcpy(field.accessors[1], &set, sizeof(set));
        field.access = [](const FieldInfo& info, void* part, bool, const FieldInfo::Use& use) {
            Value value{};
            use(&value);
            (static_cast<T*>(part)->*Unpack<decltype(set)>(info.accessors[1]))(std::move(value));
        };
        return *this;
    }

    // Run-time state that tools may look at by name. It is neither loaded, saved nor cloned.
    template <class Value, class Class>
    TypeBuilder& State(const char* name, Value Class::*member) {
        Field(name, member).LastField().isState = true;
        return *this;
    }

    // These say more about the field before them. A reference is required unless it is optional.
    TypeBuilder& Optional() {
        LastField().isOptional = true;
        return *this;
    }
    // The field's text, or each text in it, names something that the asset check looks up (see NameCheck).
    TypeBuilder& Names(const char* kind, const char* sourceField = "") {
        MarkName(kind, sourceField);
        return *this;
    }
    TypeBuilder& TextId() { return Names("text"); }
    TypeBuilder& Sound() { return Names("sound"); }
    // An animation of what the reference field `sourceField` points at; without one, of this component's object.
    TypeBuilder& Animation(const char* sourceField = "") { return Names("animation", sourceField); }

    // Fields of type Inject, InjectOptional or InjectAll.
    template <class... Member, class... Class>
    TypeBuilder& Injects(Member Class::*... members) {
        (Member::Describe(AddInjection(TypeOf<typename Member::Wanted>(), detail::OffsetOf<T, Member>(members))), ...);
        return *this;
    }

    // A method that data may call. It takes nothing, or one flag, number, enumeration, text, Ref or pointer.
    template <class Result, class Class>
    TypeBuilder& Method(const char* name, Result (Class::*method)()) {
        static_assert(std::is_void_v<Result> || std::is_scalar_v<Result>, "Wrap it: data cannot start a routine");
        AddMethod(name).call = [method](void* part, const CallArgument&) { (static_cast<T*>(part)->*method)(); };
        return *this;
    }
    template <class Result, class Class, class P>
    TypeBuilder& Method(const char* name, Result (Class::*method)(P)) {
        static_assert(std::is_void_v<Result> || std::is_scalar_v<Result>, "Wrap it: data cannot start a routine");
        using Parameter = detail::Parameter<std::remove_cvref_t<P>>;
        MethodInfo& info = AddMethod(name);
        Parameter::Describe(info);
        info.call = [method](void* part, const CallArgument& argument) {
            (static_cast<T*>(part)->*method)(Parameter::From(argument));
        };
        return *this;
    }

private:
    template <class Pointer>
    static Pointer Unpack(const std::uintptr_t* bytes) {
        Pointer pointer;
        std::memcpy(&pointer, bytes, sizeof(pointer));
        return pointer;
    }
};

// The friend of every described type.
struct TypeAccess {
    template <class T>
    static bool Register() {
        const TypeInfo& type = TypeInfo::Of(typeid(T));
        if (BeginDescription(type)) {
            RegisterTemplateBase<typename T::Super>(static_cast<typename T::Super*>(nullptr), 0);
            SetFactory<T>(type.Members(), 0);
            TypeBuilder<T> builder(type);
            T::Describe(builder);
        }
        return true;
    }

private:
    static bool BeginDescription(const TypeInfo& type);

    // A class template has no source file to register it, so the classes that derive from it do.
    template <class Base, template <class...> class Template, class... Args>
    static auto RegisterTemplateBase(Template<Args...>*, int)
        -> std::enable_if_t<std::is_same_v<typename Template<Args...>::Self, Base> &&
                            std::is_same_v<Template<Args...>, Base>> {
        Register<Base>();
    }
    template <class Base>
    static void RegisterTemplateBase(const void*, long) {}

    template <class T>
    static auto SetFactory(TypeMembers& members, int) -> decltype(void(new T())) {
        if constexpr (std::is_base_of_v<Object, T>) {
            members.createObject = []() -> Object* { return new T(); };
        } else {
            members.createRecord = []() -> void* { return new T(); };
            members.freeRecord = [](void* record) { delete static_cast<T*>(record); };
        }
    }
    template <class T>
    static void SetFactory(TypeMembers&, long) {}
};
