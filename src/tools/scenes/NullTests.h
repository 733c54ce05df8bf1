#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

// A test scene for what a reference to a destroyed object says: it tests itself and its object each frame, destroys
// its object, and tests again once the object is gone. A test that throws is logged as an error.
class NullTests : public Behaviour {
    DESCRIBED(NullTests, Behaviour)

public:
    // The tests that threw in the last pass, as "'expression': error".
    static const std::vector<std::string>& LastFailures();
    // Passes made since the scene began.
    static int Passes();

private:
    void OnAwake() override;
    // Not a member's routine, which would end with the object that it destroys.
    static Routine Run(Ref<NullTests> script, Ref<SceneObject> object);
    static void CheckPass(const Ref<NullTests>& script, const Ref<SceneObject>& object);
};
