/*
 * Keeps tutorial objects by id in one static map, which both reading and adding reach through
 * References.
 */
#include "tutorial/TutorialReferenceContainer.h"

#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"

namespace {

PerRun<std::map<std::string, TutorialReferenceContainer::Reference>> s_references;

} // namespace

std::map<std::string, TutorialReferenceContainer::Reference>& TutorialReferenceContainer::References() {
    return *s_references;
}

void TutorialReferenceContainer::CreateTutorialReference(const std::string& id, SceneObject* target) {
    // A null target still makes an entry, with instance id 0.
    References()[id] = {id, target, target ? target->InstanceId() : 0};
}
