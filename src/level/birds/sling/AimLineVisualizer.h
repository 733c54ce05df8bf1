#pragma once

#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "level/birds/flight/AimLineSimulationFrame.h"

class Bird;
class CameraController;
class GameDatabase;
class Sling;

// Draws a simulated flight on the sling's lines: one up to the back wall, and one after the bounce. A flight that
// leaves the top of the view also gets an arrow there, and a bird whose ability sweeps a band from where it touches
// shows that band too.
class AimLineVisualizer : public Object {
    DESCRIBED(AimLineVisualizer, Object)

public:
    void Update(Sling& sling, const Bird& bird, const FlightPath& aimLineSimulationFrames) const;

private:
    void FadeOut(Sling& sling, const Bird& bird, const std::vector<Vector2>& points) const;
    static void ShowAbilityReach(Sling& sling, const Bird& bird, const FlightPath& frames);

    // The share of the band's length that is drawn in full before it fades out.
    static constexpr float ReachFadeFrom = 0.7f;

    Inject<GameDatabase> m_gameDatabase;
    Inject<CameraController> m_cameraController;
};
