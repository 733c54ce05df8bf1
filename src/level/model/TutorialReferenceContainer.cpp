#include "level/model/TutorialReferenceContainer.h"

#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"

namespace {

PerRun<std::map<std::string, TutorialReferenceContainer::Reference>> s_references;

} // namespace

std::map<std::string, TutorialReferenceContainer::Reference>& TutorialReferenceContainer::References() {
    return *s_references;
}

void TutorialReferenceContainer::CreateTutorialReference(const std::string& referenceId, SceneObject* target) {
    Reference& entry = References()[referenceId];
    entry.UniqueId = referenceId;
    entry.SceneObjectRef = target;
    entry.InstanceId = target ? target->InstanceId() : 0;
}
