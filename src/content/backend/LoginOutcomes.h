#pragma once

#include "backend/session/LoginState.h"
#include "engine/async/Observable.h"

class SkerryService;

// When content is fetched, and whether from the backend (LoggedIn) or from the device (LoggedOut).
namespace LoginOutcomes {

// LoggedOut at most once, and then LoggedIn, which ends it. The state that holds already counts.
Observable<LoginState> UntilLoggedIn(const SkerryService& service);
// The one outcome that holds, or comes next, when the splash next allows downloads.
Observable<LoginState> AtContentDownload(const SkerryService& service);

} // namespace LoginOutcomes
