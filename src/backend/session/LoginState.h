#pragma once

#include "engine/reflect/Enum.h"

// How far the backend login has come.
enum class LoginState { LoggingIn, LoggedIn, LoggedOut };
ENUM_NAMES(LoginState, LoggingIn, LoggedIn, LoggedOut)
