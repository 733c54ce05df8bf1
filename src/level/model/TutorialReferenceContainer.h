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
    // Takes out the id's entry only while it is still that object's: another may have taken the id since.
    static void RemoveTutorialReference(const std::string& referenceId, int instanceId);
};
