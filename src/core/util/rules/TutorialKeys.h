#pragma once

#include <string>

// The save file's flag that the tutorial of that id has been shown. The tutorials set it, and a feature that wants its
// tutorial shown afresh deletes it.
inline std::string TutorialShownKey(const std::string& id) {
    return "tutorial_shown_" + id;
}
