#pragma once

// How long a program that shows the game in a window waits between the starts of two frames: a little less than the
// screen's target rate asks for while the player is busy, so that a display of that rate does the pacing and no frame
// misses its turn, and the screen's resting rate once they have left it alone for a while. Where the screen may rest,
// a game left alone longer dozes: it draws a picture only once a second, and between them runs a few frames undrawn,
// for its clocks and the network. Times are in seconds.
class FramePacer {
public:
    // How long after the last thing that the player did the game may rest, and doze.
    static constexpr double RestAfterSeconds = 3;
    static constexpr double DozeAfterSeconds = 10;
    // While dozing: the time from one picture to the next, and the frames a second, drawn or not.
    static constexpr double DozingPictureSeconds = 1;
    static constexpr int DozingFrameRate = 5;

    // The player did something, or a new scene came, at `now`.
    void Stir(double now);
    bool IsResting(double now) const;
    bool IsDozing(double now) const;
    // 0 leaves the pace to the display.
    double ShortestFrame(double now) const;
    // Whether the frame that begins at `now` is drawn. Asked once a frame.
    bool DrawsFrame(double now);
    // The next frame is drawn whatever the pace, as when the window's picture was lost.
    void AskForPicture() { m_isPictureAskedFor = true; }

private:
    double m_lastStirred = 0;
    double m_lastPicture = 0;
    bool m_isPictureAskedFor = false;
};
