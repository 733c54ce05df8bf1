/*
 * Checks which ways of testing a reference for null throw, before and after the object behind it
 * is destroyed. OnAwake starts a routine that makes the passes, and a closing callback makes one
 * more. All passes write to one shared record, which the static getters read, so the results can
 * still be had once the object is gone.
 */
#include "tools/scenes/NullTests.h"

#include "core/util/logging/Debug.h"
#include "core/util/routines/Routines.h"
#include "engine/async/Wait.h"
#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"

#include <functional>
#include <utility>

DESCRIBE(NullTests) {}

namespace {

struct Record {
    std::vector<std::string> failures;
    int passes = 0;
};

PerRun<Record> s_record;

} // namespace

const std::vector<std::string>& NullTests::LastFailures() {
    return s_record->failures;
}

int NullTests::Passes() {
    return s_record->passes;
}

// The routine is the run's, not the object's, so it outlives what it destroys.
void NullTests::OnAwake() {
    // Both references are copied into the routine and the callback, so that neither needs this
    // object's members later.
    const Ref<NullTests> script = this;
    const Ref<SceneObject> object = GetSceneObject();
    Routines::Run(Run(script, object), {Owner::Run(), [script, object] { CheckPass(script, object); }});
}

// Three passes run here: at once, a frame later, and straight after Destroy. The last wait puts a
// frame between Destroy and the callback's pass.
Routine NullTests::Run(Ref<NullTests> script, Ref<SceneObject> object) {
    CheckPass(script, object);
    co_await NextFrame();
    CheckPass(script, object);
    Destroy(object.Get());
    CheckPass(script, object);
    co_await NextFrame();
}

// The values do not matter; what counts is which tests throw.
void NullTests::CheckPass(const Ref<NullTests>& script, const Ref<SceneObject>& object) {
    // Only the second test calls through the reference, and just when script does not compare
    // equal to null.
    const std::pair<const char*, std::function<bool()>> tests[] = {
        {"script == nullptr", [&] { return script == nullptr; }},
        {"script == nullptr || script->GetSceneObject() == nullptr",
         [&] { return script == nullptr || script->GetSceneObject() == nullptr; }},
        {"object == Ref<SceneObject>()", [&] { return object == Ref<SceneObject>(); }},
        {"object.Get() == nullptr", [&] { return object.Get() == nullptr; }},
        {"!object", [&] { return !object; }},
        {"object == nullptr", [&] { return object == nullptr; }},
    };
    // Failures belong to one pass, while the count of passes goes on growing.
    s_record->failures.clear();
    ++s_record->passes;
    for (const auto& [expression, test] : tests) {
        // Each test has its own try, so one that throws does not keep the later ones from running.
        try {
            static_cast<void>(test());
        } catch (const std::exception& error) {
            const std::string failure = "'" + std::string(expression) + "': " + error.what();
            s_record->failures.push_back(failure);
            Debug::LogError(failure);
        }
    }
}
