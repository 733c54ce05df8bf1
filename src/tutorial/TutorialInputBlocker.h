#pragma once

#include "tutorial/TutorialTargetElement.h"

#include "engine/base/PerRun.h"

#include <vector>

class SceneObject;
struct RaycastHit;

// Keeps touches from the interface while a tutorial step says so, but for the listed elements and their children, and
// an open pause menu. It outlives scenes; a new tutorial runner switches the lock off but keeps the list.
class TutorialInputBlocker {
public:
    static bool InputLocked() { return *s_inputLocked; }
    static void SetInputBlock(bool locked) { *s_inputLocked = locked; }
    static std::vector<TutorialTargetElement>& WhiteListElements() { return *s_whiteList; }

    static bool FilterRaycast(const RaycastHit& hit);
    static bool FilterSceneObject(const SceneObject& object) { return CheckInputPassTutorialElement(object); }

private:
    static bool CheckInputPassTutorialElement(const SceneObject& object);

    static inline PerRun<bool> s_inputLocked;
    static inline PerRun<std::vector<TutorialTargetElement>> s_whiteList;
};
