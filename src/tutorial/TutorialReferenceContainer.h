#pragma once

#include <map>
#include <string>
#include "engine/base/Ref.h"

class SceneObject;

// The objects that tutorial steps can point at, by id.
class TutorialReferenceContainer {
public:
    struct Reference {
        std::string UniqueId;
        Ref<SceneObject> Target;
        int InstanceId = 0;
    };

    static std::map<std::string, Reference>& References();
    // Takes the place of an earlier one with that id.
    static void CreateTutorialReference(const std::string& id, SceneObject* target);
};
