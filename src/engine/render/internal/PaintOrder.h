#pragma once

#include "engine/base/Rect.h"

#include <span>
#include <string>
#include <vector>

class DrawList;
class Renderer;

namespace detail {

// A renderer that has something to paint in the world, and where.
struct PaintCandidate {
    static constexpr int ChoosesCameras = -1;

    Renderer* renderer;
    Rect bounds;
    // Its Renderer::CameraLayer as an index into SharedCandidates::Layers(), or ChoosesCameras when it has none.
    int layer;
};

// While one is open, the cameras that paint pick from one list of candidates, found, measured and put in painting
// order once for all of them, instead of each passing over every renderer and sorting what it sees. Whoever opens it
// must change no renderer until it closes.
class SharedCandidates {
public:
    SharedCandidates();
    ~SharedCandidates();
    SharedCandidates(const SharedCandidates&) = delete;
    SharedCandidates& operator=(const SharedCandidates&) = delete;

    // The active renderers that are neither blank, overlays nor embedded, from back to front.
    static const std::vector<PaintCandidate>& Get();
    // The distinct object layers of the candidates, as of the last Get.
    static const std::vector<const std::string*>& Layers();
    // For when something may have changed them: the next camera finds them again.
    static void Forget();
};

// Adds the renderers to the list from back to front, leaving out those that are embedded.
void PaintInOrder(std::span<Renderer* const> renderers, DrawList& list);
// Adds candidates that are in painting order already, leaving out what opaque bands across all of the view, painted
// later, hide wholly; each that has a material of its own also leaves out the rows that they cover, where that is much,
// and upright sprites the parts of their quads that later candidates' opaque boxes hide.
void PaintAsOrderedUncovered(std::span<const PaintCandidate> candidates, const Rect& view, DrawList& list);

} // namespace detail
