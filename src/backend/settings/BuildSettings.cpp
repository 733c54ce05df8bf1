/*
 * Hands out the values that the build defines as SLINGCART_ macros, so that other code needs no
 * macros and changing a value means rebuilding.
 */
#include "backend/settings/BuildSettings.h"

namespace BuildSettings {

std::string_view ClientId() {
    return SLINGCART_CLIENT_ID;
}

std::string_view ClientSecret() {
    return SLINGCART_CLIENT_SECRET;
}

char SignatureFiller() {
    return SLINGCART_SIGNATURE_FILLER[0];
}

std::string_view SaveFileSuffix() {
    return SLINGCART_SAVE_SUFFIX;
}

std::string_view SaveFileSalt() {
    return SLINGCART_SAVE_SALT;
}

std::string_view SignInWebClientId() {
    return SLINGCART_SIGN_IN_CLIENT_ID;
}

std::string_view SignInApplicationId() {
    return SLINGCART_SIGN_IN_APP_ID;
}

std::string_view LogFormUrl() {
    // Being constexpr, this compiles only if the macro is a constant expression.
    constexpr std::string_view configured = SLINGCART_LOG_FORM_URL;
    return configured.empty() ? "/testers/log-form" : configured;
}

} // namespace BuildSettings
