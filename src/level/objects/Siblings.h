#pragma once

#include "engine/base/Ref.h"

#include <vector>

// Walks over the injected lists of a level object's components, passing over those that have been destroyed since.
namespace Siblings {

template <class T, class Method, class... Arguments>
void Tell(const std::vector<Ref<T>>& siblings, Method method, const Arguments&... arguments) {
    for (const Ref<T>& sibling : siblings) {
        if (sibling) {
            (sibling.Get()->*method)(arguments...);
        }
    }
}

// Of their answers; 1 when there are none.
template <class T, class Method, class... Arguments>
float Product(const std::vector<Ref<T>>& siblings, Method method, const Arguments&... arguments) {
    float product = 1;
    for (const Ref<T>& sibling : siblings) {
        if (sibling) {
            product *= (sibling.Get()->*method)(arguments...);
        }
    }
    return product;
}

} // namespace Siblings
