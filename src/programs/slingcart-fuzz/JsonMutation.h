#pragma once

#include "engine/base/Json.h"

class RandomSource;

// Changes one value of a document and keeps it well-formed, which random bytes seldom do. A text that holds JSON itself
// is changed within.
void MutateJson(Json& document, RandomSource& random);
