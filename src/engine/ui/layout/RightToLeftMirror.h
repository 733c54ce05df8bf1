#pragma once

#include "engine/ui/Widget.h"

// Turns a line that is authored to read from the left round where lines read from the right (see RowLayout): each
// child takes the place and the turn that mirror its own, a horizontal fill or slider runs the other way, a label that
// aligns to one side aligns to the other, and a layout group on the object swaps its side paddings and alignment. It
// follows the reading direction when that changes. A child's picture is not turned, since most tell no direction; one
// that does, such as a back arrow, has a mirror of its own that turns its picture. One that turns its own place (a
// close button in its popup's corner) takes the place across its parent that mirrors its own, and a mirror above it
// leaves that place to it; one that is also a line (a coin bar in a corner) turns its children as well.
class RightToLeftMirror : public Widget {
    DESCRIBED(RightToLeftMirror, Widget)

public:
    bool IsMirrored() const { return m_mirrored; }
    bool TurnsOwnPlace() const { return m_ownPlace; }
    // Does nothing when the children already stand so.
    void Apply(bool rightToLeft);

protected:
    void OnEnable() override;

private:
    // Copied with the object, so that a copy of a mirrored line is not turned back.
    bool m_mirrored = false;
    bool m_ownPlace = false;
    bool m_turnsPicture = false;
    // With its own place, its children's.
    bool m_turnsLine = false;
};
