#pragma once

#include "engine/base/Log.h"
#include "engine/inject/Container.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// A fresh run on a virtual clock for each test. An engine error fails the test unless TakeErrors() has claimed it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    // At 60 frames a second.
    void RunSeconds(double seconds);
    // Ends the run and begins another.
    void Restart();

    // Makes an instance of a template given as text, injected from the current context.
    Ref<SceneObject> Spawn(const std::string& templateText, Transform* parent = nullptr);
    // The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors();

private:
    std::vector<std::string> m_errors;
    LogListener m_logListener;
    int m_spawnCount = 0;

protected:
    // Last, so that the errors of teardown are still heard.
    std::optional<Engine> m_engine;
};
