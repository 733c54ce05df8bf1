#pragma once

#include "core/util/collections/Sequence.h"
#include "engine/reflect/TypeInfo.h"

namespace TypeExt {

// Nearest first, up to the root class; without the type itself.
inline Sequence<const TypeInfo*> EnumerateBaseClasses(const TypeInfo& type) {
    return Sequence<const TypeInfo*>([&type]() -> SequenceWalk<const TypeInfo*> {
        for (const TypeInfo* base = type.Base(); base; base = base->Base()) {
            co_yield base;
        }
    });
}

} // namespace TypeExt
