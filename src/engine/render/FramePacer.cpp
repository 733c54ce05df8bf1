#include "engine/render/FramePacer.h"

#include "engine/render/Screen.h"

#include <algorithm>

namespace {

constexpr double Leeway = 0.95;

double FrameAt(int rate) {
    return rate > 0 ? Leeway / rate : 0;
}

} // namespace

void FramePacer::Stir(double now) {
    m_lastStirred = std::max(m_lastStirred, now);
}

bool FramePacer::IsResting(double now) const {
    return Screen::RestingFrameRate() > 0 && now - m_lastStirred >= RestAfterSeconds;
}

double FramePacer::ShortestFrame(double now) const {
    const double busy = FrameAt(Screen::TargetFrameRate());
    return IsResting(now) ? std::max(busy, FrameAt(Screen::RestingFrameRate())) : busy;
}
