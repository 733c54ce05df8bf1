#pragma once

#include "engine/async/Observable.h"
#include "support/EngineTest.h"

// A run with a way to write down what a stream says.
class AsyncTest : public EngineTest {
protected:
    // Each value and a space, then "|" for the completion or "!" and the error's message.
    static std::shared_ptr<std::string> Record(const Observable<int>& stream) {
        const auto text = std::make_shared<std::string>();
        stream.Subscribe(
            Owner::Run(), [text](int value) { *text += std::to_string(value) + " "; },
            [text](const StreamError& error) { *text += "!" + error.Message(); }, [text] { *text += "|"; });
        return text;
    }

    int ErrorsDuring(const std::function<void()>& action) {
        action();
        return static_cast<int>(TakeErrors().size());
    }
};
