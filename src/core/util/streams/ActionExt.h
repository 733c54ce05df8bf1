#pragma once

#include "engine/async/Observable.h"
#include "engine/base/Signal.h"

// A tick for each time that some actions are invoked, such as a popup's on closing. `holder` is the object that they
// belong to; the stream may outlive it, and never completes. A subscriber that ends takes its action out of a list, so
// walk a copy.
namespace ActionExt {

Observable<> AsObservable(const Owner& holder, std::vector<Delegate<>>& actions);
Observable<> AsObservable(const Owner& holder, Signal<>& action);

} // namespace ActionExt
