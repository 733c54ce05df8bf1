#pragma once

#include <string_view>

// The identity and the secrets that a build is given; see cmake/Settings.cmake. Never log or show the secrets.
namespace BuildSettings {

std::string_view ClientId();
std::string_view ClientSecret();
// Pads a short client secret to the length of a signing key.
char SignatureFiller();

std::string_view SaveFileSuffix();
std::string_view SaveFileSalt();

// Signing in is not offered while either is empty.
std::string_view SignInWebClientId();
std::string_view SignInApplicationId();

// Where the console posts a tester's log: a path on the game's own server, unless a build names another address.
std::string_view LogFormUrl();

} // namespace BuildSettings
