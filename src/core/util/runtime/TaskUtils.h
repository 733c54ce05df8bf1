#pragma once

#include "engine/async/Observable.h"

#include <optional>

// A cancellation source is a Lifetime that may be absent, and its token is an Owner.
namespace TaskUtils {

// Cancels the source, if there is one, and puts a new one in its place.
Owner RefreshToken(std::optional<Lifetime>& source);
void CancelToken(std::optional<Lifetime>& source);
// Ticks and completes when the token is cancelled; it can be awaited.
Observable<> WhenCanceled(const Owner& token);

} // namespace TaskUtils
