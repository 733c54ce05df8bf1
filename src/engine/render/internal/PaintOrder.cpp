#include "engine/render/internal/PaintOrder.h"

#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/render/DrawList.h"
#include "engine/render/Extent.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <unordered_map>

namespace detail {
namespace {

struct Place {
    int layer;
    int order;
    float nearness;
    int age;

    auto operator<=>(const Place&) const = default;
};

// Its places are those of its sorting groups, the outermost first, and then its own.
struct Item {
    std::span<const Place> groups;
    Place own;
    Renderer* renderer;

    const Place& PlaceAt(size_t depth) const { return depth < groups.size() ? groups[depth] : own; }
};

bool IsBehind(const Item& a, const Item& b) {
    size_t depth = 0;
    while (depth < std::min(a.groups.size(), b.groups.size()) && a.groups[depth].age == b.groups[depth].age)
        ++depth;
    return a.PlaceAt(depth) < b.PlaceAt(depth);
}

// An item's outermost place as two numbers that compare as the places do, so that most comparisons are two of
// integers. Items whose outermost places are alike share a group, and only those are compared in full.
struct Ranked {
    uint64_t high, low;
    const Item* item;

    bool operator<(const Ranked& other) const {
        if (high != other.high) return high < other.high;
        if (low != other.low) return low < other.low;
        return IsBehind(*item, *other.item);
    }
};

uint32_t Biased(int value) {
    return static_cast<uint32_t>(value) ^ 0x80000000u;
}

// Adding zero makes -0 into 0, which compares equal to it.
uint32_t Ordered(float value) {
    const auto bits = std::bit_cast<uint32_t>(value + 0.0f);
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

Ranked RankedOf(const Item& item) {
    const Place& place = item.PlaceAt(0);
    return {uint64_t{Biased(place.layer)} << 32 | Biased(place.order),
            uint64_t{Ordered(place.nearness)} << 32 | Biased(place.age), &item};
}

Place PlaceOf(Sortable& sortable) {
    const std::optional<int> rank = sortable.SortingLayerRank();
    if (!rank) {
        Log::Error("There is no sorting layer \"{0}\"", sortable.SortingLayerName());
        sortable.SetSortingLayer(SortingLayers::Default);
    }
    const float z = sortable.GetTransform()->Position().z;
    return {rank.value_or(0), sortable.SortingOrder(), std::isnan(z) ? 0 : -z, sortable.InstanceId()};
}

// Gives the places of a sorting group and of those round it, the outermost first.
class GroupPlaces {
public:
    std::span<const Place> Of(SortingGroup* group) {
        if (!group) return {};
        const auto [entry, isNew] = m_places.try_emplace(group);
        std::vector<Place>& places = entry->second;
        if (isNew) {
            std::ranges::copy(Of(group->OuterGroup()), std::back_inserter(places));
            places.push_back(PlaceOf(*group));
        }
        return places;
    }

    void Clear() { m_places.clear(); }

private:
    std::unordered_map<const SortingGroup*, std::vector<Place>> m_places;
};

// The items of one sorting, the places of their groups, and their ranks, which point into the items.
struct Sorting {
    std::vector<Item> items;
    std::vector<Ranked> order;
    GroupPlaces groups;

    void Clear() {
        items.clear();
        order.clear();
        groups.Clear();
    }
    void Add(Renderer& renderer) { items.push_back({groups.Of(renderer.OuterGroup()), PlaceOf(renderer), &renderer}); }
    // Says whether the items were out of order, and only then ranks and sorts them into `order`.
    bool Sort() {
        const auto isBefore = [](const Item& a, const Item& b) { return RankedOf(b) < RankedOf(a); };
        if (std::ranges::adjacent_find(items, isBefore) == items.end()) return false;
        std::ranges::transform(items, std::back_inserter(order), RankedOf);
        std::sort(order.begin(), order.end());
        return true;
    }
};

// Gives each distinct object layer an index. Neighbours mostly share one, so the last answer is tried first.
class LayerIndex {
public:
    explicit LayerIndex(std::vector<const std::string*>& layers) : m_layers(layers) { m_layers.clear(); }

    int Of(const std::string* layer) {
        if (!layer) return PaintCandidate::ChoosesCameras;
        if (m_last < 0 || *m_layers[size_t(m_last)] != *layer) {
            const auto known =
                std::ranges::find_if(m_layers, [&](const std::string* other) { return *other == *layer; });
            m_last = int(known - m_layers.begin());
            if (known == m_layers.end()) m_layers.push_back(layer);
        }
        return m_last;
    }

private:
    std::vector<const std::string*>& m_layers;
    int m_last = -1;
};

struct Sharing {
    int openings = 0;
    bool isFound = false;
    // Kept from frame to frame, with their memory.
    std::vector<PaintCandidate> candidates;
    std::vector<const std::string*> layers;
    // By item, before they are put in order.
    std::vector<PaintCandidate> found;
    std::vector<Renderer*> passedOver;
    std::vector<Renderer*> arranged;
    Sorting sorting;
};

PerRun<Sharing> s_sharing;
// The memory of the last sorting of a single list, for the next one to use.
PerRun<Sorting> s_spareSorting;

void Paint(Renderer& renderer, DrawList& list) {
    list.SetTint(Color::White);
    Guarded("drawing", [&] { renderer.DrawInto(list); });
}

// The active renderers are kept in the order in which the last finding painted them, so that in most frames they are
// found in order already and need no sorting.
void FindCandidates(Sharing& sharing) {
    Sorting& sorting = sharing.sorting;
    sorting.Clear();
    sharing.found.clear();
    sharing.passedOver.clear();
    LayerIndex layers(sharing.layers);
    for (Renderer* renderer : Renderer::AllActive()) {
        if (renderer->IsBlank() || renderer->IsOverlay() || renderer->IsEmbedded()) {
            sharing.passedOver.push_back(renderer);
            continue;
        }
        sorting.Add(*renderer);
        sharing.found.push_back({renderer, renderer->Bounds(), layers.Of(renderer->CameraLayer())});
    }
    if (!sorting.Sort()) {
        // Found in painting order, as in most frames.
        sharing.candidates.swap(sharing.found);
    } else {
        sharing.candidates.clear();
        for (const Ranked& ranked : sorting.order)
            sharing.candidates.push_back(sharing.found[size_t(ranked.item - sorting.items.data())]);
        sharing.arranged.clear();
        std::ranges::transform(sharing.candidates, std::back_inserter(sharing.arranged), &PaintCandidate::renderer);
        std::ranges::copy(sharing.passedOver, std::back_inserter(sharing.arranged));
        Renderer::ArrangeActive(sharing.arranged);
    }
}

} // namespace

SharedCandidates::SharedCandidates() {
    if (s_sharing->openings++ == 0) s_sharing->isFound = false;
}

SharedCandidates::~SharedCandidates() {
    if (--s_sharing->openings == 0) s_sharing->isFound = false;
}

const std::vector<PaintCandidate>& SharedCandidates::Get() {
    Sharing& sharing = *s_sharing;
    if (!sharing.isFound || sharing.openings == 0) {
        FindCandidates(sharing);
        sharing.isFound = true;
    }
    return sharing.candidates;
}

const std::vector<const std::string*>& SharedCandidates::Layers() {
    return s_sharing->layers;
}

void SharedCandidates::Forget() {
    s_sharing->isFound = false;
}

void PaintInOrder(std::span<Renderer* const> renderers, DrawList& list) {
    // A canvas that paints may paint in order again, so each call has its own sorting.
    Sorting sorting = std::exchange(*s_spareSorting, {});
    sorting.Clear();
    for (Renderer* renderer : renderers) {
        if (!renderer->IsEmbedded()) sorting.Add(*renderer);
    }
    if (sorting.Sort()) {
        for (const Ranked& ranked : sorting.order)
            Paint(*ranked.item->renderer, list);
    } else {
        for (const Item& item : sorting.items)
            Paint(*item.renderer, list);
    }
    list.SetTint(Color::White);
    if (sorting.items.capacity() > s_spareSorting->items.capacity()) *s_spareSorting = std::move(sorting);
}

namespace {

struct Rows {
    float bottom, top;
};

// Kept from list to list, with their memory: a list paints hundreds of renderers behind the bands.
struct Uncovering {
    std::vector<std::pair<size_t, Rows>> bands;
    std::vector<Rows> inFront;
    std::vector<Rows> free;
};

PerRun<Uncovering> s_uncovering;

// What of `rows` the bands leave free, at most two pieces, into `free`: a band in between is left out only where it is
// worth a second draw call. Puts the bands in order.
void Uncovered(Rows rows, std::vector<Rows>& bands, float worthLeavingOut, std::vector<Rows>& free) {
    std::ranges::sort(bands, {}, &Rows::bottom);
    free.clear();
    float from = rows.bottom;
    for (const Rows& band : bands) {
        if (band.top <= from) continue;
        if (band.bottom >= rows.top) break;
        if (band.bottom > from) free.push_back({from, band.bottom});
        from = band.top;
    }
    if (from < rows.top) free.push_back({from, rows.top});
    // Joins the two pieces with the least between them until what is left out is worth it.
    while (free.size() > 1) {
        size_t closest = 0;
        for (size_t piece = 1; piece + 1 < free.size(); ++piece) {
            if (free[piece + 1].bottom - free[piece].top < free[closest + 1].bottom - free[closest].top)
                closest = piece;
        }
        if (free.size() == 2 && free[1].bottom - free[0].top >= worthLeavingOut) break;
        free[closest].top = free[closest + 1].top;
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(closest) + 1);
    }
}

// A cell of the grid on which opaque boxes are joined.
struct JoinedCell {
    // The last painted of the boxes that cover it wholly, plus one; 0 for none.
    int wholly = 0;
    // Otherwise, the first painted of those that cover some of its squares, plus one, and the squares covered.
    int partly = std::numeric_limits<int>::max();
    uint16_t squares = 0;

    bool IsCovered() const { return wholly > 0 || squares == 0xFFFF; }
    // Opaque all over once this one, less one, is painted.
    int PaintedBy() const { return wholly > 0 ? wholly : partly; }
};

struct SpareBoxes {
    std::vector<std::pair<size_t, Rect>> boxes;
    std::vector<Rect> inFront;
    std::vector<int> heights, stack;
    std::vector<JoinedCell> cells;
};

// Where many small opaque boxes overlap, as the smoke cloud's billows do, their union hides much more than any of them,
// and a quad behind them could be parted by only a few of the small ones. This finds a few large upright boxes within
// their union, on a grid of cells some pixels wide, each of which hides what is painted before all the boxes that
// cover its cells, and adds them to `boxes`, which stays in painting order.
class JoinedBoxes {
public:
    using Cell = JoinedCell;
    static constexpr int CellPixels = 8;
    // A cell is covered where boxes cover each of its squares of this many pixels wholly.
    static constexpr int SquarePixels = 2;
    static constexpr int Squares = CellPixels / SquarePixels;
    // Below this many boxes there is little to join, and the grid would cost more than it spares.
    static constexpr size_t LeastBoxes = 12;
    static constexpr size_t MostJoined = 4;
    // In cells: a joined box must be much larger than the boxes that it is made of.
    static constexpr int LeastCells = 12 * 12;

    static void Add(std::vector<std::pair<size_t, Rect>>& boxes, const Rect& view, float pixelSize, SpareBoxes& spare) {
        if (boxes.size() < LeastBoxes || pixelSize <= 0) return;
        const float square = SquarePixels * pixelSize;
        const float cellSize = square * Squares;
        // The grid covers only where the boxes lie, in whole cells from the view's corner, so that the cells' edges
        // fall between the device's blocks of pixels.
        Extent extent;
        for (const auto& [index, box] : boxes) {
            extent.Add(box.Min());
            extent.Add(box.Max());
        }
        const Rect reach = extent.ToRect().Intersection(view);
        const Vector2 origin = view.Min() + glm::floor((reach.Min() - view.Min()) / cellSize) * cellSize;
        const int columns = static_cast<int>(std::ceil((reach.XMax() - origin.x) / cellSize));
        const int rows = static_cast<int>(std::ceil((reach.YMax() - origin.y) / cellSize));
        if (columns <= 0 || rows <= 0) return;
        std::vector<Cell>& cells = spare.cells;
        cells.assign(static_cast<size_t>(columns) * rows, Cell());
        for (const auto& [index, box] : boxes) {
            // The squares that it covers wholly.
            const int fromX = std::max(0, static_cast<int>(std::ceil((box.x - origin.x) / square)));
            const int toX = std::min(columns * Squares, static_cast<int>(std::floor((box.XMax() - origin.x) / square)));
            const int fromY = std::max(0, static_cast<int>(std::ceil((box.y - origin.y) / square)));
            const int toY = std::min(rows * Squares, static_cast<int>(std::floor((box.YMax() - origin.y) / square)));
            const int painted = static_cast<int>(index) + 1;
            for (int y = fromY / Squares; y * Squares < toY; ++y) {
                // Its squares' rows within this row of cells.
                const int low = std::max(fromY - y * Squares, 0), high = std::min(toY - y * Squares, Squares);
                for (int x = fromX / Squares; x * Squares < toX; ++x) {
                    Cell& cell = cells[static_cast<size_t>(y) * columns + x];
                    const int left = std::max(fromX - x * Squares, 0), right = std::min(toX - x * Squares, Squares);
                    if (low == 0 && high == Squares && left == 0 && right == Squares) {
                        cell.wholly = std::max(cell.wholly, painted);
                        continue;
                    }
                    const uint16_t across = static_cast<uint16_t>(((1u << right) - 1) & ~((1u << left) - 1));
                    for (int row = low; row < high; ++row)
                        cell.squares |= static_cast<uint16_t>(across << (row * Squares));
                    cell.partly = std::min(cell.partly, painted);
                }
            }
        }
        const size_t given = boxes.size();
        for (size_t joined = 0; joined < MostJoined; ++joined) {
            const std::optional<CellBox> largest = Largest(cells, columns, rows, spare.heights, spare.stack);
            if (!largest || largest->Cells() < LeastCells) break;
            int earliest = std::numeric_limits<int>::max();
            for (int y = largest->fromY; y < largest->toY; ++y) {
                for (int x = largest->fromX; x < largest->toX; ++x) {
                    Cell& cell = cells[static_cast<size_t>(y) * columns + x];
                    earliest = std::min(earliest, cell.PaintedBy());
                    cell = Cell();
                }
            }
            const Rect box = Rect::FromMinMax(origin + Vector2(largest->fromX, largest->fromY) * cellSize,
                                              origin + Vector2(largest->toX, largest->toY) * cellSize)
                                 .Intersection(view);
            boxes.push_back({static_cast<size_t>(earliest - 1), box});
        }
        if (boxes.size() > given) std::ranges::stable_sort(boxes, {}, &std::pair<size_t, Rect>::first);
    }

private:
    struct CellBox {
        int fromX, fromY, toX, toY;

        int Cells() const { return (toX - fromX) * (toY - fromY); }
    };

    // The largest box of cells that boxes cover, row by row from the heights of the columns of covered cells above.
    static std::optional<CellBox> Largest(const std::vector<Cell>& cells, int columns, int rows,
                                          std::vector<int>& heights, std::vector<int>& stack) {
        heights.assign(static_cast<size_t>(columns) + 1, 0);
        std::optional<CellBox> largest;
        for (int y = 0; y < rows; ++y) {
            const Cell* row = cells.data() + static_cast<size_t>(y) * columns;
            for (int x = 0; x < columns; ++x)
                heights[x] = row[x].IsCovered() ? heights[x] + 1 : 0;
            stack.clear();
            for (int x = 0; x <= columns; ++x) {
                const int height = x < columns ? heights[x] : 0;
                while (!stack.empty() && heights[stack.back()] >= height) {
                    const int top = heights[stack.back()];
                    stack.pop_back();
                    const int from = stack.empty() ? 0 : stack.back() + 1;
                    const CellBox box{from, y + 1 - top, x, y + 1};
                    if (top > 0 && (!largest || box.Cells() > largest->Cells())) largest = box;
                }
                stack.push_back(x);
            }
        }
        return largest;
    }
};

PerRun<SpareBoxes> s_spareBoxes;

// The opaque boxes of the candidates, by candidate, for those painted before them. Its memory is kept for the next.
class HidingBoxes {
public:
    HidingBoxes(std::span<const PaintCandidate> candidates, const Rect& view, float pixelSize)
        : m_boxes(std::exchange(s_spareBoxes->boxes, {})), m_inFront(std::exchange(s_spareBoxes->inFront, {})) {
        m_boxes.clear();
        for (size_t index = 0; index < candidates.size(); ++index) {
            const std::optional<Rect> box = candidates[index].renderer->OpaqueBox(pixelSize);
            if (box && box->Overlaps(view)) m_boxes.push_back({index, box->Intersection(view)});
        }
        JoinedBoxes::Add(m_boxes, view, pixelSize, *s_spareBoxes);
    }
    ~HidingBoxes() {
        s_spareBoxes->boxes = std::move(m_boxes);
        s_spareBoxes->inFront = std::move(m_inFront);
    }
    HidingBoxes(const HidingBoxes&) = delete;
    HidingBoxes& operator=(const HidingBoxes&) = delete;

    // Those of candidates painted after the one at `index`, which lie over `bounds`. Asked in painting order.
    std::span<const Rect> InFrontOf(size_t index, const Rect& bounds) {
        while (m_first < m_boxes.size() && m_boxes[m_first].first <= index)
            ++m_first;
        m_inFront.clear();
        for (size_t box = m_first; box < m_boxes.size(); ++box) {
            if (m_boxes[box].second.Overlaps(bounds)) m_inFront.push_back(m_boxes[box].second);
        }
        return m_inFront;
    }

private:
    std::vector<std::pair<size_t, Rect>> m_boxes;
    std::vector<Rect> m_inFront;
    size_t m_first = 0;
};

} // namespace

void PaintAsOrderedUncovered(std::span<const PaintCandidate> candidates, const Rect& view, DrawList& list) {
    if (list.IsInInset()) {
        for (const PaintCandidate& candidate : candidates)
            Paint(*candidate.renderer, list);
        list.SetTint(Color::White);
        return;
    }
    // A canvas among the candidates may paint a camera's view in turn, which uncovers with memory of its own.
    Uncovering uncovering = std::exchange(*s_uncovering, {});
    std::vector<std::pair<size_t, Rows>>& bands = uncovering.bands;
    bands.clear();
    for (size_t index = 0; index < candidates.size(); ++index) {
        const std::optional<Rect> band = candidates[index].renderer->OpaqueBand(view, list.PixelSize());
        if (band && band->x <= view.x && band->XMax() >= view.XMax() && band->height > 0)
            bands.push_back({index, {band->y, band->YMax()}});
    }
    HidingBoxes boxes(candidates, view, list.PixelSize());
    const float worthLeavingOut = view.height / 4;
    std::vector<Rows>& inFront = uncovering.inFront;
    std::vector<Rows>& uncovered = uncovering.free;
    for (size_t index = 0; index < candidates.size(); ++index) {
        Renderer& renderer = *candidates[index].renderer;
        // Measured when the candidates were found, which nothing has changed since.
        const Rect& bounds = candidates[index].bounds;
        // A canvas places what it paints after adding it, and keeps it for later frames.
        list.HideBehind(renderer.PaintsDescendants() ? std::span<const Rect>() : boxes.InFrontOf(index, bounds));
        const Rows rows{std::max(bounds.y, view.y), std::min(bounds.YMax(), view.YMax())};
        // Only bands that reach its rows can hide any of it, and most renderers, such as the blocks above the ground,
        // meet none.
        inFront.clear();
        for (const auto& [bandIndex, band] : bands) {
            if (bandIndex > index && band.top > rows.bottom && band.bottom < rows.top) inFront.push_back(band);
        }
        if (inFront.empty() || rows.top <= rows.bottom) {
            Paint(renderer, list);
            continue;
        }
        Uncovered(rows, inFront, worthLeavingOut, uncovered);
        // What the bands hide all of need not be painted, unless it may open a mask for what follows.
        if (uncovered.empty() && !renderer.PaintsDescendants()) continue;
        // One on the default material shares its draw call with its neighbours, which a clip would part, and so may
        // one with a material of its own: it is clipped only where that leaves out much.
        float leftOut = rows.top - rows.bottom;
        for (const Rows& piece : uncovered)
            leftOut -= piece.top - piece.bottom;
        if (!renderer.SharedMaterial() || leftOut < worthLeavingOut) {
            // Its upright sprites leave out what lies beyond the rows that show, at their vertices.
            if (leftOut > 0) list.ShowOnlyRows(uncovered.front().bottom, uncovered.back().top);
            Paint(renderer, list);
            list.ShowAllRows();
            continue;
        }
        for (const Rows& piece : uncovered) {
            if (piece.bottom <= rows.bottom && piece.top >= rows.top) {
                Paint(renderer, list);
                continue;
            }
            list.SetTransform(Matrix());
            list.PushClip(Rect(view.x, piece.bottom, view.width, piece.top - piece.bottom));
            Paint(renderer, list);
            list.PopClip();
        }
    }
    list.HideBehind({});
    list.SetTint(Color::White);
    *s_uncovering = std::move(uncovering);
}

} // namespace detail
