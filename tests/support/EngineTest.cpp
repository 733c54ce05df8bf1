/*
 * Collects engine errors through a log listener while tests step the engine frame by frame, and
 * turns those left unclaimed at teardown into test failures.
 */
#include "support/EngineTest.h"

#include <cmath>

EngineTest::EngineTest()
    : m_logListener([this](const LogMessage& message) {
          if (message.level == LogLevel::Error) {
              m_errors.push_back(message.text);
          }
      }) {
    m_engine.emplace();
}

EngineTest::~EngineTest() {
    m_engine.reset();
    for (const std::string& error : m_errors) {
        ADD_FAILURE() << "Engine error: " << error;
    }
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        m_engine->RunFrame();
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounded, since a quotient just under a whole number would lose a frame if truncated; 0.5
    // seconds gives 30 frames.
    RunFrames(static_cast<int>(std::lround(seconds / Engine::DefaultFrameSeconds)));
}

void EngineTest::Restart() {
    m_engine.emplace();
}

Ref<SceneObject> EngineTest::Spawn(const std::string& templateText, Transform* parent) {
    // The counter gives each template its own name, Spawned1, then Spawned2, so one does not take
    // another's place.
    const std::string name = "Spawned" + std::to_string(++m_spawnCount);
    AssetLibrary::AddFile(name + ".template.json", templateText);
    return Container::Current().Instantiate(AssetLibrary::Load<SceneObject>(name).Get(), parent);
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(m_errors, {});
}
