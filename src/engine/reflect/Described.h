#pragma once

template <class T>
class TypeBuilder;
struct TypeAccess;

// First line of a class or record that has a DESCRIBE in its source file: DESCRIBED(Class, Base), or DESCRIBED(Class)
// when it has no base. Interfaces need no mention. Leaves the access level as it is, and names the base `Super`.
#define DESCRIBED(Class, ...)                                                        \
    friend struct ::TypeAccess;                                                      \
    using Self [[maybe_unused]] = Class;                                             \
    using Super [[maybe_unused]] = typename ::detail::BaseOrVoid<__VA_ARGS__>::Type; \
    static void Describe(::TypeBuilder<Class>& type);

namespace detail {
template <class Base = void>
struct BaseOrVoid {
    using Type = Base;
};
} // namespace detail
