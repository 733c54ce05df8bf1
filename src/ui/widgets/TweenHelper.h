#pragma once

#include "engine/async/Subscription.h"
#include "engine/async/Tween.h"

namespace TweenHelper {

// Ends a tween when it is disposed, once, if the tween is still running then; its completion runs only with
// `callOnComplete`. A tween that completes on its own leaves it disposed.
class TweenDisposableContainer {
public:
    TweenDisposableContainer(Tween tween, bool callOnComplete);

    bool IsDisposed() const { return *m_disposed; }
    void Dispose();

private:
    Tween m_tween;
    bool m_callOnComplete;
    std::shared_ptr<bool> m_disposed = std::make_shared<bool>(false);
};

// The tween as a subscription, to be kept with others and ended with them.
Subscription ToDisposable(const Tween& tween, bool callOnCompleteOnCancel = false);

} // namespace TweenHelper
