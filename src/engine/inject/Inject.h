#pragma once

#include "engine/base/Ref.h"

#include <vector>

// A field that the container fills before the object's first hook; list it in the type's INJECTS. It is a Ref, and
// T may be incomplete. A missing binding is an error.
template <class T>
class Inject : public Ref<T> {
public:
    using Wanted = T;
    using Ref<T>::Ref;
    Inject() = default;
    Inject(const Ref<T>& ref) : Ref<T>(ref) {}

    template <class Info>
    static void Describe(Info&) {}
};

// The same, but stays empty when nothing is bound.
template <class T>
class InjectOptional : public Inject<T> {
public:
    using Inject<T>::Inject;

    template <class Info>
    static void Describe(Info& info) {
        info.isOptional = true;
    }
};

// All that is bound as T, in binding order; may be empty.
template <class T>
class InjectAll : public std::vector<Ref<T>> {
public:
    using Wanted = T;
    using std::vector<Ref<T>>::operator=;

    template <class Info>
    static void Describe(Info& info) {
        info.assignList = [](void* field, const std::vector<RefBase>& found) {
            auto& list = *static_cast<InjectAll*>(field);
            list.resize(found.size());
            for (std::size_t index = 0; index < found.size(); ++index) {
                list[index] = Ref<T>::FromErased(found[index]);
            }
        };
    }
};

// The first component of that class or interface on the asking component's own object, or none. Needs no binding.
template <class T>
class InjectSibling : public Inject<T> {
public:
    using Inject<T>::Inject;

    template <class Info>
    static void Describe(Info& info) {
        info.fromSiblings = true;
    }
};

// All of them, in the object's order.
template <class T>
class InjectSiblings : public InjectAll<T> {
public:
    using InjectAll<T>::operator=;

    template <class Info>
    static void Describe(Info& info) {
        InjectAll<T>::Describe(info);
        info.fromSiblings = true;
    }
};
