/*
 * Keeps one table from id to object, which scene containers and direct calls both write to. The
 * two ways treat a taken id differently: CreateTutorialReference overwrites the entry, while
 * OnStart leaves it alone. Removal differs too, as RemoveTutorialReference compares the instance
 * id first and OnDestroy erases by id alone.
 */
#include "level/model/TutorialReferenceContainer.h"

#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(TutorialReferenceContainer::Reference) {
    FIELDS(UniqueId);
    OPTIONAL_FIELDS(SceneObjectRef, InstanceId);
}

DESCRIBE(TutorialReferenceContainer) {
    OPTIONAL_FIELDS(references);
}

namespace {

PerRun<std::map<std::string, TutorialReferenceContainer::Reference>> s_references;

} // namespace

std::map<std::string, TutorialReferenceContainer::Reference>& TutorialReferenceContainer::Container() {
    return *s_references;
}

void TutorialReferenceContainer::CreateTutorialReference(const std::string& referenceId, SceneObject* target) {
    // The lookup makes an empty entry for a new id, so adding and replacing take the same path.
    Reference& entry = Container()[referenceId];
    entry.UniqueId = referenceId;
    entry.SceneObjectRef = target;
    // A null target still gets an entry, with 0 as its instance id.
    entry.InstanceId = target ? target->InstanceId() : 0;
}

void TutorialReferenceContainer::RemoveTutorialReference(const std::string& referenceId, int instanceId) {
    auto& references = Container();
    const auto entry = references.find(referenceId);
    if (entry != references.end() && entry->second.InstanceId == instanceId) references.erase(entry);
}

// An id that the table holds already keeps its entry: authored ids are meant to be unique.
void TutorialReferenceContainer::OnStart() {
    for (const Reference& reference : references) {
        if (reference.SceneObjectRef) Container().try_emplace(reference.UniqueId, reference);
    }
}

// Its ids go, whoever took them last.
void TutorialReferenceContainer::OnDestroy() {
    for (const Reference& reference : references)
        Container().erase(reference.UniqueId);
}
