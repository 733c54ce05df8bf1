#pragma once

// A two-pole filter that stays stable while its pitch is swept. Pitches are in hertz.
class Biquad {
public:
    // The resonance that gives no peak at the corner.
    static constexpr float Flat = 0.7071f;

    void SetLowPass(float pitch, float resonance) { Set(Band::Low, pitch, resonance); }
    void SetBandPass(float pitch, float resonance) { Set(Band::Middle, pitch, resonance); }
    void SetHighPass(float pitch, float resonance) { Set(Band::High, pitch, resonance); }

    float Next(float input);

private:
    enum class Band { Low, Middle, High };

    void Set(Band band, float pitch, float resonance);

    Band m_band = Band::Low;
    float m_rate = 0;
    float m_damping = 1;
    float m_middleState = 0;
    float m_lowState = 0;
};
