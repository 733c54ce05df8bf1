#pragma once

#include <map>
#include <string>
#include <vector>
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class SceneObject;

// The objects that tutorial steps can point at, by id: one table for the whole run, which objects fill as they come
// and go. Placed in a scene, a container also puts the references authored on it into the table for as long as it
// lives there.
class TutorialReferenceContainer : public Behaviour {
    DESCRIBED(TutorialReferenceContainer, Behaviour)

public:
    struct Reference {
        DESCRIBED(Reference)

        std::string UniqueId;
        Ref<SceneObject> SceneObjectRef;
        int InstanceId = 0;
    };

    static std::map<std::string, Reference>& Container();
    // Takes over an earlier entry with that id, so that whoever remembered it sees the new object.
    static void CreateTutorialReference(const std::string& referenceId, SceneObject* target);
    // Takes out the id's entry only while it is still that object's: another may have taken the id since.
    static void RemoveTutorialReference(const std::string& referenceId, int instanceId);

private:
    void OnStart() override;
    void OnDestroy() override;

    std::vector<Reference> references;
};
