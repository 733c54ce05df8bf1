#pragma once

#include "engine/base/PerRun.h"

#include <memory>

// The run's one instance of a plain class, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!s_holder->value) {
            auto value = std::make_unique<T>();
            s_holder->value = std::move(value);
        }
        s_holder->produced = true;
        return *s_holder->value;
    }

    static void SetInstance(std::unique_ptr<T> value) { *s_holder = {std::move(value), false}; }
    // Whether Instance has been read since it was last set.
    static bool HasInstance() { return s_holder->produced; }

private:
    struct Holder {
        std::unique_ptr<T> value;
        bool produced = false;
    };

    static inline PerRun<Holder> s_holder;
};
