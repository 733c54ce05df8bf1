#pragma once

#include "engine/async/Wait.h"
#include "engine/base/Delegate.h"
#include "engine/base/Lifetime.h"

// Lets a routine wait for a call of the backend kit, which ends in exactly one of its callbacks. The routine goes on
// outside the kit's update, so it may then dispose the service that it asked.
//
//     KitCall call;
//     session->Restore(call.Ends(), call.Ends([&](ErrorCode code) { error = code; }));
//     co_await call.Done();
class KitCall {
    // Converts to whichever delegate the kit wants.
    template <class Function>
    struct Callback {
        template <class Signature>
        operator Delegate<Signature>() const {
            return {owner, function};
        }

        Owner owner;
        Function function;
    };

public:
    // The handler takes all of the callback's arguments, or none.
    template <class Handler>
    auto Ends(Handler handler) {
        auto end = [this, handler](const auto&... arguments) -> void {
            m_isDone = true;
            Call(handler, arguments...);
        };
        return Callback<decltype(end)>{m_waiting, end};
    }
    auto Ends() {
        return Ends([] {});
    }

    Wait Done() const {
        return Until([this] { return m_isDone; });
    }

private:
    template <class Handler, class... Arguments>
    static void Call(const Handler& handler, const Arguments&... arguments) {
        if constexpr (std::is_invocable_v<const Handler&, const Arguments&...>) {
            handler(arguments...);
        } else {
            handler();
        }
    }

    Lifetime m_waiting;
    bool m_isDone = false;
};
