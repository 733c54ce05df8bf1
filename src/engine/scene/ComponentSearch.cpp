/*
 * Finds the components of a scene object, its descendants or its ancestors that are of a given
 * type, and returns them as erased references. One recursive walk does the matching, and the
 * callback it is given decides whether the first match ends it. Listing an object's own components
 * usually goes round that walk and reads the type list directly.
 */
#include "engine/scene/ComponentSearch.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <array>
#include <cstdint>

namespace detail {
namespace {

// With at most 255 components the highest index is 254, so each index fits the std::uint8_t that
// FindAllInto keeps it in.
constexpr std::size_t MostOwnComponents = 255;

// Hands each match to `take` until that returns true.
template <class Take>
bool Search(const SceneObject& object, const TypeInfo& type, SearchRange range, Inactive inactive, Take& take) {
    // Runs parallel to Components(): the type at an index belongs to the component at the same
    // index.
    const SceneObject::ComponentTypeList& types = object.ComponentTypes();
    for (std::size_t index = 0; index < types.size(); ++index) {
        if (types[index]->IsA(type) && take(type.RefTo(object.Components()[index]))) {
            return true;
        }
    }
    // Asked of other objects only, so the object where the search starts is looked at even when
    // inactive.
    const auto counts = [inactive](const Transform& other) {
        return inactive == Inactive::Include || other.GetSceneObject()->IsActive();
    };
    if (range == SearchRange::Children) {
        for (const Transform* child : object.GetTransform()->ChildList()) {
            // A child that does not count takes its whole subtree out of the search.
            if (counts(*child) && Search(*child->GetSceneObject(), type, range, inactive, take)) {
                return true;
            }
        }
    } else if (range == SearchRange::Parents) {
        for (const Transform* parent = object.GetTransform()->Parent(); parent; parent = parent->Parent()) {
            // Self keeps each ancestor from climbing again. An inactive one is passed over, but
            // the climb goes on above it.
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
    FindAllInto(all, from, type, range, inactive);
    return all;
}

void FindAllInto(std::vector<RefBase>& all, const SceneObject* from, const TypeInfo& type, SearchRange range,
                 Inactive inactive) {
    // Comes before the null check, so that a null start leaves an empty list and not the last
    // result.
    all.clear();
    if (!from) {
        return;
    }
    // An object's own are found in one pass and the list made once at its size: each component of a level that asks
    // for its siblings of a kind searches so.
    if (const SceneObject::ComponentTypeList& types = from->ComponentTypes();
        range == SearchRange::Self && types.size() <= MostOwnComponents) {
        std::array<std::uint8_t, MostOwnComponents> matches;
        std::size_t count = 0;
        for (std::size_t index = 0; index < types.size(); ++index) {
            if (types[index]->IsA(type)) {
                matches[count++] = static_cast<std::uint8_t>(index);
            }
        }
        all.reserve(count);
        for (std::size_t match = 0; match < count; ++match) {
            all.push_back(type.RefTo(from->Components()[matches[match]]));
        }
        return;
    }
    const auto take = [&](RefBase match) {
        all.push_back(std::move(match));
        // Never ends the search, so every match is gathered.
        return false;
    };
    Search(*from, type, range, inactive, take);
}

} // namespace detail
