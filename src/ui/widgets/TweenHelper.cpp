/*
 * Joins a tween's own end and its disposal in one shared flag, so that a disposal after the end
 * does nothing.
 */
#include "ui/widgets/TweenHelper.h"

namespace TweenHelper {

TweenDisposableContainer::TweenDisposableContainer(Tween tween, bool callOnComplete)
    : m_tween(std::move(tween)), m_callOnComplete(callOnComplete) {
    // The callback holds the flag and not the container, so it stays valid if the container goes
    // first.
    m_tween.OnComplete([disposed = m_disposed] { *disposed = true; });
}

void TweenDisposableContainer::Dispose() {
    if (std::exchange(*m_disposed, true)) return;
    if (m_tween.IsRunning()) m_tween.Cancel(m_callOnComplete);
}

Subscription ToDisposable(const Tween& tween, bool callOnCompleteOnCancel) {
    auto container = std::make_shared<TweenDisposableContainer>(tween, callOnCompleteOnCancel);
    return Subscription([container] { container->Dispose(); });
}

} // namespace TweenHelper
