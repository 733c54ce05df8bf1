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
    Renderer* renderer;
    Rect bounds;
    // Renderer::CameraLayer, found once for all the cameras.
    const std::string* layer;
};

// While one is open, the cameras that paint pick from one list of candidates, found and measured once for all of
// them, instead of each passing over every renderer. Whoever opens it must change no renderer until it closes.
class SharedCandidates {
public:
    SharedCandidates();
    ~SharedCandidates();
    SharedCandidates(const SharedCandidates&) = delete;
    SharedCandidates& operator=(const SharedCandidates&) = delete;

    // The active renderers that are neither blank nor overlays, in the order of Renderer::AllActive.
    static const std::vector<PaintCandidate>& Get();
    // For when something may have changed them: the next camera finds them again.
    static void Forget();
};

// Adds the renderers to the list from back to front, leaving out those that are embedded.
void PaintInOrder(std::span<Renderer* const> renderers, DrawList& list);

} // namespace detail
