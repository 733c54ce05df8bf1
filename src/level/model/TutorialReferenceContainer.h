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
        Ref<SceneObject> SceneObjectRef;
        int InstanceId = 0;
    };

    static std::map<std::string, Reference>& References();
    // Takes over an earlier entry with that id, so that whoever remembered it sees the new object.
    static void CreateTutorialReference(const std::string& referenceId, SceneObject* target);
};
