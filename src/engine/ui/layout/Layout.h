#pragma once

class Widget;

// Keeps the widgets whose layout is out of date, and brings them up to date before each frame is drawn.
class Layout {
public:
    // The work done so far in this run.
    struct Counts {
        int layouts = 0;
        int shapings = 0;
        int textPlacements = 0;

        bool operator==(const Counts&) const = default;
    };

    // Lays out now all that is waiting, so that sizes and positions can be read at once.
    static void Flush();

    static Counts& Work();

private:
    friend class Widget;

    static void Enqueue(Widget* widget);
};
