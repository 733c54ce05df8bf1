/*
 * Turns a list of delegates or a signal into a stream by adding a listener at each subscription.
 * Both forms keep only a reference to the actions, so they check that the holder lives before
 * touching it.
 */
#include "core/util/streams/ActionExt.h"

#include "engine/async/Streams.h"

Observable<> ActionExt::AsObservable(const Owner& holder, std::vector<Delegate<>>& actions) {
    return Streams::Create([holder, &actions](const Observer<>& out) {
        if (!holder.IsAlive()) return;
        const Delegate<> notify(out.AsOwner(), [out] { out.Emit(); });
        actions.push_back(notify);
        out.OnDispose([holder, &actions, notify] {
            // The list is gone along with its holder, so there is nothing left to erase from then.
            if (holder.IsAlive()) std::erase(actions, notify);
        });
    });
}

Observable<> ActionExt::AsObservable(const Owner& holder, Signal<>& action) {
    return Streams::Defer(
        [holder, &action] { return holder.IsAlive() ? Streams::FromSignal(action) : Streams::Never(); });
}
