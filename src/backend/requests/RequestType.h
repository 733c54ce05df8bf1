#pragma once

#include "engine/reflect/Enum.h"

enum class HttpRequestType { GET, POST, DELETE };
ENUM_NAMES(HttpRequestType, GET, POST, DELETE)

// A Mandatory or Wallet request never reports a failure: it shows the network-error popup and is sent again.
enum class RequestType { Optional, Mandatory, Wallet, WalletOptional };
ENUM_NAMES(RequestType, Optional, Mandatory, Wallet, WalletOptional)

enum class GameRequestError {
    NoError,
    SkerryError,
    NotLoggedInError,
    HttpError,
    TimeoutError,
    // An error status, or an answer that cannot be read.
    ServerError,
    NotInitError,
    // No connection, or no answer in time.
    NetworkError,
};
ENUM_NAMES(GameRequestError, NoError, SkerryError, NotLoggedInError, HttpError, TimeoutError, ServerError, NotInitError,
           NetworkError)
