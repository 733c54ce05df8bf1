#include "engine/scene/ComponentSearch.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace detail {
namespace {

// Hands each match to `take` until that returns true.
template <class Take>
bool Search(const SceneObject& object, const TypeInfo& type, SearchRange range, Inactive inactive, Take& take) {
    const std::vector<const TypeInfo*>& types = object.ComponentTypes();
    for (std::size_t index = 0; index < types.size(); ++index) {
        if (types[index]->IsA(type) && take(type.RefTo(object.Components()[index]))) {
            return true;
        }
    }
    const auto counts = [inactive](const Transform& other) {
        return inactive == Inactive::Include || other.GetSceneObject()->IsActive();
    };
    if (range == SearchRange::Children) {
        for (const Transform* child : object.GetTransform()->ChildList()) {
            if (counts(*child) && Search(*child->GetSceneObject(), type, range, inactive, take)) {
                return true;
            }
        }
    } else if (range == SearchRange::Parents) {
        for (const Transform* parent = object.GetTransform()->Parent(); parent; parent = parent->Parent()) {
            if (counts(*parent) && Search(*parent->GetSceneObject(), type, SearchRange::Self, inactive, take)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

RefBase FindFirst(const SceneObject* from, const TypeInfo& type, SearchRange range, Inactive inactive) {
    RefBase first;
    const auto take = [&](RefBase match) {
        first = std::move(match);
        return true;
    };
    if (from) {
        Search(*from, type, range, inactive, take);
    }
    return first;
}

std::vector<RefBase> FindAll(const SceneObject* from, const TypeInfo& type, SearchRange range, Inactive inactive) {
    std::vector<RefBase> all;
    const auto take = [&](RefBase match) {
        all.push_back(std::move(match));
        return false;
    };
    if (from) {
        Search(*from, type, range, inactive, take);
    }
    return all;
}

} // namespace detail
