#pragma once

#include <string>

// Whose progress goes on after signing in. NotFound: the network account belongs to no player yet.
enum class CloudProgress { NotFound, Error, Cancel, Remote, Local };

// What the player is shown of a save, to choose by.
struct SaveFileInfo {
    std::string PlayerName;
    int AvatarIndex = 0;
    int SagaLevel = 0;
    int CoinAmount = 0;
};
