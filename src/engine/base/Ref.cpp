/*
 * Builds the error for using an empty or ended Ref.
 */
#include "engine/base/Ref.h"

#include "engine/base/Demangle.h"

void RefBase::ThrowMissing(const std::type_info& pointerType) const {
    std::string name = Demangle(pointerType.name());
    // Ref passes typeid(T*), so this drops the star.
    name.pop_back();
    throw MissingReference(IsSet() ? "A " + name + " was used after it was destroyed"
                                   : "A reference to a " + name + " was used but never set or injected");
}
