#pragma once

// How long a program that shows the game in a window waits between the starts of two frames: a little less than the
// screen's target rate asks for while the player is busy, so that a display of that rate does the pacing and no frame
// misses its turn, and the screen's resting rate once they have left it alone for a while. Times are in seconds.
class FramePacer {
public:
    // How long after the last thing that the player did the game may rest.
    static constexpr double RestAfterSeconds = 3;

    // The player did something, or a new scene came, at `now`.
    void Stir(double now);
    bool IsResting(double now) const;
    // 0 leaves the pace to the display.
    double ShortestFrame(double now) const;

private:
    double m_lastStirred = 0;
};
