/*
 * Describes the authored values to reflection; the current value stays out, since OnEnable resets
 * it to the default.
 */
#include "core/events/assets/Variables.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(FloatVariable) {
    FIELDS(DefaultValue);
}

DESCRIBE(IntVariable) {
    FIELDS(DefaultValue);
}

DESCRIBE(StringVariable) {
    FIELDS(DefaultValue);
}

DESCRIBE(SceneObjectVariable) {
    OPTIONAL_FIELDS(DefaultValue);
}

DESCRIBE(AnimationCurveVariable) {
    FIELDS(DefaultValue);
}

DESCRIBE(FloatReference) {
    // The variable may be absent while useConstant is true; otherwise Value() dereferences it.
    FIELDS(constantValue, useConstant);
    OPTIONAL_FIELDS(variable);
}

DESCRIBE(IntReference) {
    FIELDS(constantValue, useConstant);
    OPTIONAL_FIELDS(variable);
}

DESCRIBE(StringReference) {
    FIELDS(constantValue, useConstant);
    OPTIONAL_FIELDS(variable);
}
