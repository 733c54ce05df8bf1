# What identifies a build to its backend and locks its save files. The defaults suit the local server; a release for
# other people sets its own with -D. Changing the save values makes existing saves unreadable.

set(SLINGCART_CLIENT_ID "slingcart" CACHE STRING "The backend's name for the game")
set(SLINGCART_CLIENT_SECRET "local-development-only" CACHE STRING "Signs new sessions and the app configuration")
set(SLINGCART_SIGNATURE_FILLER "x" CACHE STRING "Pads a client secret of fewer than 32 characters")
set(SLINGCART_SAVE_SUFFIX "local-save-file-only" CACHE STRING "20 characters that end the save file's password")
set(SLINGCART_SAVE_SALT "local-salt-1" CACHE STRING "12 characters that salt the save file's key")
set(SLINGCART_SIGN_IN_CLIENT_ID "local-sign-in" CACHE STRING "The game's web client id at the sign-in service")
set(SLINGCART_SIGN_IN_APP_ID "local-games" CACHE STRING "The game's application id at the sign-in service")
set(SLINGCART_LOG_FORM_URL "" CACHE STRING
    "The form that testers' logs are posted to, a path on the game's own server or an address; the server's when empty")

foreach(setting CLIENT_ID CLIENT_SECRET SIGNATURE_FILLER SAVE_SUFFIX SAVE_SALT SIGN_IN_CLIENT_ID SIGN_IN_APP_ID LOG_FORM_URL)
    set_property(SOURCE src/backend/settings/BuildSettings.cpp
        APPEND PROPERTY COMPILE_DEFINITIONS SLINGCART_${setting}="${SLINGCART_${setting}}")
endforeach()
option(SLINGCART_TESTERS_TOOLS "Give the game that players start the testers' frame counters, level info and cheats" OFF)
