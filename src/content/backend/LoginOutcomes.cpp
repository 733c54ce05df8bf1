/*
 * Turns the session's login states into the outcomes that content fetching waits for. LoggingIn is
 * filtered out as undecided, and AtContentDownload takes a single outcome once
 * StartContentDownload has been raised.
 */
#include "content/backend/LoginOutcomes.h"

#include "backend/session/SkerryService.h"
#include "core/events/EventManager.h"
#include "core/events/records/BackendEvents.h"

Observable<LoginState> LoginOutcomes::UntilLoggedIn(const SkerryService& service) {
    return service.Connected()
        .Filter([](LoginState state) { return state != LoginState::LoggingIn; })
        .Distinct()
        .TakeThrough([](LoginState state) { return state == LoginState::LoggedIn; });
}

Observable<LoginState> LoginOutcomes::AtContentDownload(const SkerryService& service) {
    return EventManager::AsObservable<StartContentDownload>().First().SelectObservable(UntilLoggedIn(service).First());
}
