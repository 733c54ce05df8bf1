#pragma once

#include "engine/async/Observable.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

// A running engine at 60 frames a second, and a way to write down what a stream says.
class AsyncTest : public testing::Test {
protected:
    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            m_engine.RunFrame();
        }
    }

    // Each value and a space, then "|" for the completion or "!" and the error's message.
    static std::shared_ptr<std::string> Record(const Observable<int>& stream) {
        const auto text = std::make_shared<std::string>();
        stream.Subscribe(
            Owner::Run(), [text](int value) { *text += std::to_string(value) + " "; },
            [text](const StreamError& error) { *text += "!" + error.Message(); }, [text] { *text += "|"; });
        return text;
    }

    static int ErrorsDuring(const std::function<void()>& action) {
        const int before = Log::ErrorCount();
        action();
        return Log::ErrorCount() - before;
    }

    Engine m_engine;
};
