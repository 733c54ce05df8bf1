/*
 * Enters its object in the shared reference table under tutorialKey and takes it out again as the
 * object is enabled, disabled or destroyed. OnAwake has to store the instance id first, because
 * Unregister uses it to remove only this object's own entry. With disabledOnStart set, enabling
 * and disabling leave the table alone.
 */
#include "level/model/TutorialReferenceItem.h"

#include "level/model/TutorialReferenceContainer.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(TutorialReferenceItem) {
    FIELDS(tutorialKey);
    OPTIONAL_FIELDS(disabledOnStart);
}

void TutorialReferenceItem::OnAwake() {
    _instanceId = GetSceneObject()->InstanceId();
}

void TutorialReferenceItem::OnEnable() {
    if (!tutorialKey.empty() && !disabledOnStart) Register();
}

void TutorialReferenceItem::OnDisable() {
    if (!tutorialKey.empty() && !disabledOnStart) Unregister();
}

void TutorialReferenceItem::OnDestroy() {
    if (!tutorialKey.empty()) Unregister();
}

// A key that the level file replaces leaves no entry behind under the old one.
void TutorialReferenceItem::ApplyData(const TutorialReferenceItemData& data) {
    Unregister();
    tutorialKey = data.tutorialKey;
    disabledOnStart = data.disabledOnStart;
}

void TutorialReferenceItem::FillData(TutorialReferenceItemData& data) {
    data.tutorialKey = tutorialKey;
    data.disabledOnStart = disabledOnStart;
}

void TutorialReferenceItem::OnLevelDataLoaded(CoreLevel&) {
    Setup();
}

void TutorialReferenceItem::Setup() {
    if (!tutorialKey.empty()) Register();
    // Hiding comes after registering, and OnDisable skips Unregister when disabledOnStart is set,
    // so the entry outlasts the deactivation.
    if (disabledOnStart) GetSceneObject()->SetActive(false);
}

void TutorialReferenceItem::Register() {
    TutorialReferenceContainer::CreateTutorialReference(tutorialKey, GetSceneObject());
}

void TutorialReferenceItem::Unregister() {
    TutorialReferenceContainer::RemoveTutorialReference(tutorialKey, _instanceId);
}
