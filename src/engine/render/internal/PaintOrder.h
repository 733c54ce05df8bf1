#pragma once

#include <span>

class DrawList;
class Renderer;

namespace detail {

// Adds the renderers to the list from back to front, leaving out those that are embedded.
void PaintInOrder(std::span<Renderer* const> renderers, DrawList& list);

} // namespace detail
