/*
 * Both calls wait one frame before succeeding, so callers are suspended as they would be by a real
 * sign-in.
 */
#include "backend/signin/EditorSignInManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(EditorSignInManager) {}

Task<NetworkProviderManagerResult> EditorSignInManager::Authenticate() {
    co_await NextFrame();
    co_return NetworkProviderManagerResult::Success;
}

Task<bool> EditorSignInManager::Logout() {
    co_await NextFrame();
    co_return true;
}
