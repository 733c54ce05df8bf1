/*
 * Turns the time since the last stir into a shortest frame time and, while dozing, into a choice
 * of which frames are drawn.
 */
#include "engine/render/FramePacer.h"

#include "engine/render/Screen.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double Leeway = 0.95;

double FrameAt(int rate) {
    // A rate of 60 gives about 0.0158 s; zero or less sets no limit.
    return rate > 0 ? Leeway / rate : 0;
}

} // namespace

void FramePacer::Stir(double now) {
    m_lastStirred = std::max(m_lastStirred, now);
}

bool FramePacer::IsResting(double now) const {
    return Screen::RestingFrameRate() > 0 && now - m_lastStirred >= RestAfterSeconds;
}

bool FramePacer::IsDozing(double now) const {
    return Screen::RestingFrameRate() > 0 && now - m_lastStirred >= DozeAfterSeconds;
}

double FramePacer::ShortestFrame(double now) const {
    const double busy = FrameAt(Screen::TargetFrameRate());
    if (IsDozing(now)) return std::max(busy, FrameAt(DozingFrameRate));
    return IsResting(now) ? std::max(busy, FrameAt(Screen::RestingFrameRate())) : busy;
}

bool FramePacer::DrawsFrame(double now) {
    // The exchange comes first so that each call uses up the request, which could otherwise linger
    // into a later doze.
    const bool drawn = std::exchange(m_isPictureAskedFor, false) || !IsDozing(now) ||
                       now - m_lastPicture >= DozingPictureSeconds * Leeway;
    if (drawn) m_lastPicture = now;
    return drawn;
}
