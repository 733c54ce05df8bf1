/*
 * Solves a state-variable filter for one sample at a time, getting the low, middle and high bands
 * together from two stored states. Set changes only the coefficients and keeps the states, so it
 * may be called between samples.
 */
#include "programs/slingcart-assets/sounds/Biquad.h"

#include <cmath>
#include <numbers>

#include "engine/audio/Waveform.h"
#include "programs/slingcart-assets/sounds/SteadyMath.h"

void Biquad::Set(Band band, float pitch, float resonance) {
    m_band = band;
    m_rate = SteadyMath::Tan(std::numbers::pi_v<float> * pitch / Waveform::SampleRate);
    m_damping = 1 / resonance;
}

float Biquad::Next(float input) {
    const float high =
        (input - (m_damping + m_rate) * m_middleState - m_lowState) / (1 + m_rate * (m_rate + m_damping));
    const float middle = m_rate * high + m_middleState;
    const float low = m_rate * middle + m_lowState;
    m_middleState = m_rate * high + middle;
    m_lowState = m_rate * middle + low;
    // The middle band peaks at 1 / m_damping, so the factor brings its centre to a gain of 1.
    return m_band == Band::Low ? low : m_band == Band::High ? high : middle * m_damping;
}
