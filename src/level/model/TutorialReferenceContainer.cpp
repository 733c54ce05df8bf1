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

void TutorialReferenceContainer::RemoveTutorialReference(const std::string& referenceId, int instanceId) {
    auto& references = References();
    const auto entry = references.find(referenceId);
    if (entry != references.end() && entry->second.InstanceId == instanceId) references.erase(entry);
}
