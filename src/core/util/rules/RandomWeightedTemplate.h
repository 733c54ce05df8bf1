#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Described.h"

#include <vector>

class SceneObject;

// A template and its share of a random choice.
struct RandomWeightedTemplate {
    DESCRIBED(RandomWeightedTemplate)

    Ref<SceneObject> Template;
    int Weight = 1;
};

class IWeightedTemplateList {
public:
    virtual ~IWeightedTemplateList() = default;
    virtual const std::vector<RandomWeightedTemplate>& TemplateList() const = 0;
};
