#pragma once

#include "engine/base/Files.h"
#include "programs/slingcart-drive/Driver.h"

// The real game with a new player's data, and the steps that the trials take through it.
class BenchGame {
public:
    static constexpr Vector2Int UsualSize{1280, 720};
    static constexpr Vector2Int LargeSize{1920, 1080};

    explicit BenchGame(Vector2Int screenSize = UsualSize);

    Driver& GetDriver() { return m_driver; }
    // A line of a driver's script.
    void Run(const std::vector<std::string>& words);

    // Goes to the map as a player who has reached the saga's largest level, and gives that level's number.
    int ReachLargestLevel();
    void LoadLevel(int number);
    // Both play as far as the first turn.
    void OpenLevel(int number);
    void OpenLevelSource(const std::string& source);
    void LeaveLevel();

    // Draws the game as it stands, and waits for the picture.
    void Draw();
    // Runs and draws a frame of one physics step, with the rasteriser switched off. Gives its cost.
    double StepWithoutRasterising();
    // The driver draws nothing by itself, which would leave the pictures unloaded.
    static void DrawNowAndThen();

private:
    TemporaryFolder m_folder;
    Driver m_driver;
};
