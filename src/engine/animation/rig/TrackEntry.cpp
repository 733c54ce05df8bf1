/*
 * Names are handed out by reference, so entries without an animation share one static string.
 */
#include "engine/animation/rig/TrackEntry.h"

const std::string& TrackEntry::Name() const {
    static const std::string none;
    return m_animation ? m_animation->name : none;
}
