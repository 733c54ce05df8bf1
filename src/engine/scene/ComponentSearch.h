#pragma once

#include "engine/reflect/TypeInfo.h"

class SceneObject;

// Whether a search looks at inactive objects too.
enum class Inactive { Skip, Include };

namespace detail {

enum class SearchRange { Self, Children, Parents };

RefBase FindFirst(const SceneObject* from, const TypeInfo& type, SearchRange range, Inactive inactive);
std::vector<RefBase> FindAll(const SceneObject* from, const TypeInfo& type, SearchRange range, Inactive inactive);
// The same into a list that is emptied first, so that a caller who searches often can keep its memory.
void FindAllInto(std::vector<RefBase>& all, const SceneObject* from, const TypeInfo& type, SearchRange range,
                 Inactive inactive);

template <class T>
std::vector<Ref<T>> Typed(const std::vector<RefBase>& found) {
    std::vector<Ref<T>> typed(found.size());
    for (std::size_t index = 0; index < found.size(); ++index) {
        typed[index] = Ref<T>::FromErased(found[index]);
    }
    return typed;
}

} // namespace detail

// The searches that scene objects and components share. T is a class or an interface; subclasses match. Each starts
// with the object itself, active or not, and goes on depth first or upwards.
template <class Searcher>
class ComponentSearch {
public:
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Range::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Range::Self, Inactive::Include);
    }

    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Range::Children, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Range::Children, inactive);
    }

    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return First<T>(Range::Parents, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
        return All<T>(Range::Parents, inactive);
    }

private:
    using Range = detail::SearchRange;

    const SceneObject* Start() const { return static_cast<const Searcher*>(this)->GetSceneObject(); }
    template <class T>
    Ref<T> First(Range range, Inactive inactive) const {
        return Ref<T>::FromErased(detail::FindFirst(Start(), TypeOf<T>(), range, inactive));
    }
    template <class T>
    std::vector<Ref<T>> All(Range range, Inactive inactive) const {
        return detail::Typed<T>(detail::FindAll(Start(), TypeOf<T>(), range, inactive));
    }
};
