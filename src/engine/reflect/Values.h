#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Gradient.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector.h"
#include "engine/reflect/ValueReader.h"

// The plain values that a field can hold. To add one, declare the same two functions beside its type.
#define PLAIN_VALUE(Type)                                   \
    void ReadValue(Type& value, const ValueReader& reader); \
    Json WriteValue(const Type& value, const JsonStyle& style);

PLAIN_VALUE(bool)
PLAIN_VALUE(float)
PLAIN_VALUE(double)
PLAIN_VALUE(std::string)
PLAIN_VALUE(Json)
PLAIN_VALUE(Vector2)
PLAIN_VALUE(Vector3)
PLAIN_VALUE(Vector4)
PLAIN_VALUE(Vector2Int)
PLAIN_VALUE(Color)
PLAIN_VALUE(Rect)
PLAIN_VALUE(Curve)
PLAIN_VALUE(Gradient)
