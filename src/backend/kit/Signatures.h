#pragma once

#include <string>
#include <string_view>

// The two signatures that the kit and the backend both compute from the client secret. Each is 43 characters of
// URL-safe Base64.
namespace Skerry::Signatures {

// Of the Base64 "env" text with which a session starts.
std::string OfEnvironment(std::string_view secret, std::string_view environment);
// Of an app configuration document.
std::string OfConfiguration(std::string_view secret, std::string_view document);

} // namespace Skerry::Signatures
