/*
 * Works out which pixels of a target need repainting by comparing two recorded frames step by
 * step. Each recorded draw keeps a copy of its list, with a key and a look taken for its batches
 * at that moment. ChangesSince walks both records side by side, and StepComparison matches the
 * batches of two lists by key from both ends, then compares triangles where the looks agree.
 * Differences gather as boxes in one Changes, which joins them as they arrive and answers null
 * once too much of the target is covered.
 */
#include "engine/render/internal/ScreenChanges.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

namespace detail {
namespace {

// Kept apart while they are found, and then joined into at most this many, each of which costs the device a pass
// over the lists.
constexpr size_t BoxesWhileFinding = 16;
constexpr size_t MostBoxes = 6;
// Boxes closer than this are joined at once.
constexpr int JoiningGap = 8;
// A triangle's pixels reach past its corners by the smoothing at its edges and the rounding of the rasteriser.
constexpr int Margin = 2;
// Beyond this share of the target, repainting it whole is as cheap.
constexpr double MostChangedShare = 0.85;

// Compares floats by their bits, so 0 and -0 count as different, which costs no more than a
// needless repaint.
uint64_t Bits(float value) {
    return std::bit_cast<uint32_t>(value);
}

void AddRect(std::vector<uint64_t>& into, const Rect& rect) {
    for (const float value : {rect.x, rect.y, rect.width, rect.height})
        into.push_back(Bits(value));
}

// The count goes first, so that the words cannot run into the values that follow them in the same
// vector. Order matters: the same words in another order make another look.
void AddWords(std::vector<uint64_t>& into, const std::vector<std::string>& words) {
    into.push_back(words.size());
    for (const std::string& word : words)
        into.push_back(std::hash<std::string>{}(word));
}

// Pointers serve as plain numbers here, so a key tells which objects a batch uses but not whether
// their contents changed; LookOf covers that. The last fixed word says whether a clip follows, so
// a key has 8 words without one and 12 with one.
std::vector<uint64_t> KeyOf(const DrawList::State& state) {
    std::vector<uint64_t> key{reinterpret_cast<uintptr_t>(state.texture),
                              reinterpret_cast<uintptr_t>(state.material),
                              reinterpret_cast<uintptr_t>(state.overrides),
                              reinterpret_cast<uintptr_t>(state.keywords),
                              uint64_t(state.maskDepth),
                              uint64_t(state.maskUse),
                              uint64_t(state.hasExtras),
                              uint64_t(state.clip.has_value())};
    if (state.clip) AddRect(key, *state.clip);
    return key;
}

// Gathers what can change behind the same pointers: texture version, shader, blending, keywords
// and values. It has to be read while the frame is recorded, as by the next comparison the
// material may hold other values.
std::vector<uint64_t> LookOf(const DrawList::State& state) {
    std::vector<uint64_t> look{state.texture ? state.texture->Version() : 0};
    if (const Material* material = state.material) {
        const Shader& shader = material->GetShader();
        look.push_back(reinterpret_cast<uintptr_t>(&shader));
        look.push_back(uint64_t(material->Blend()));
        AddWords(look, material->Keywords());
        material->AddFingerprint(look);
        // With the time in its look, the batch differs from its earlier self whenever the clock
        // has moved on.
        if (shader.ReadsTheClock()) look.push_back(std::bit_cast<uint64_t>(Time::Now()));
    }
    if (state.overrides) state.overrides->AddFingerprint(look);
    if (state.keywords) AddWords(look, *state.keywords);
    return look;
}

bool MovesVertices(const DrawList::State& state) {
    return state.material && state.material->GetShader().MovesVertices();
}

// As the device rounds a viewport.
PixelBox PartOf(const PixelBox& whole, const Rect& fraction) {
    // Both corners go through the same rounding, so viewports that meet at a fraction also meet at
    // a pixel. In a target 1000 wide, x 0.25 with width 0.5 gives pixels 250 to 750.
    const auto at = [&](float x, float y) {
        const Vector2 clamped = glm::clamp(Vector2(x, y), Vector2(0), Vector2(1));
        return whole.min + Vector2Int(glm::round(clamped * Vector2(whole.max - whole.min)));
    };
    return {at(fraction.x, fraction.y), at(fraction.x + fraction.width, fraction.y + fraction.height)};
}

// The list of extras may be shorter than that of the vertices; a vertex past its end counts as
// having default extras.
bool SameExtras(const DrawList& a, uint32_t atA, const DrawList& b, uint32_t atB) {
    static const DrawList::VertexExtras none;
    const DrawList::VertexExtras& x = atA < a.Extras().size() ? a.Extras()[atA] : none;
    const DrawList::VertexExtras& y = atB < b.Extras().size() ? b.Extras()[atB] : none;
    return x.uv2 == y.uv2 && x.uv3 == y.uv3 && x.uv4 == y.uv4 && x.tangent == y.tangent;
}

class Changes {
public:
    explicit Changes(Vector2Int size) : m_whole{{0, 0}, size} {}

    const PixelBox& Whole() const { return m_whole; }
    bool IsEverywhere() const { return m_isEverywhere; }

    void Add(PixelBox box) {
        if (m_isEverywhere) return;
        // Cutting to the target comes before the test for emptiness, and empty boxes must not get
        // further: Union takes plain minima and maxima, so even an empty box would stretch its
        // neighbour.
        box = box.Intersection(m_whole);
        if (box.IsEmpty()) return;
        // Starts over after each join, because the grown box may now lie near boxes that were
        // passed over before. With a gap of 8, spans 0 to 10 and 15 to 20 become 0 to 20, while
        // one that starts at 18 stays apart.
        for (bool joined = true; joined;) {
            joined = false;
            for (auto each = m_boxes.begin(); each != m_boxes.end(); ++each) {
                const PixelBox near{each->min - Vector2Int(JoiningGap), each->max + Vector2Int(JoiningGap)};
                if (near.Intersection(box).IsEmpty()) continue;
                box = box.Union(*each);
                m_boxes.erase(each);
                joined = true;
                break;
            }
        }
        m_boxes.push_back(box);
        // Keeps the search through pairs short while boxes stream in. The unions may overlap other
        // boxes, which Result sorts out.
        if (m_boxes.size() > BoxesWhileFinding) JoinCheapest(BoxesWhileFinding);
        if (m_boxes.size() == 1 && m_boxes[0] == m_whole) m_isEverywhere = true;
    }

    void AddEverywhere() { m_isEverywhere = true; }

    // At most a few boxes, which share no pixel.
    std::optional<std::vector<PixelBox>> Result() {
        if (m_isEverywhere) return std::nullopt;
        JoinCheapest(MostBoxes);
        // JoinCheapest can leave overlapping boxes. They are joined until none overlap, so that no
        // pixel is repainted twice and the sum of the areas below counts each pixel once.
        for (bool joined = true; joined;) {
            joined = false;
            for (size_t i = 0; i < m_boxes.size() && !joined; ++i) {
                for (size_t j = i + 1; j < m_boxes.size() && !joined; ++j) {
                    if (m_boxes[i].Intersection(m_boxes[j]).IsEmpty()) continue;
                    m_boxes[i] = m_boxes[i].Union(m_boxes[j]);
                    m_boxes.erase(m_boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
            }
        }
        int64_t area = 0;
        for (const PixelBox& box : m_boxes)
            area += box.Area();
        // In a target of 1000 by 1000, boxes of 860,000 pixels together exceed the 850,000 allowed
        // and give null. With no boxes the area is 0 and the answer is an empty list, which means
        // that nothing changed.
        if (static_cast<double>(area) > MostChangedShare * static_cast<double>(m_whole.Area())) return std::nullopt;
        return m_boxes;
    }

    // Joins the two boxes whose union adds the least, until no more than `most` are left.
    void JoinCheapest(size_t most) {
        while (m_boxes.size() > most) {
            size_t first = 0, second = 1;
            int64_t least = INT64_MAX;
            for (size_t i = 0; i < m_boxes.size(); ++i) {
                for (size_t j = i + 1; j < m_boxes.size(); ++j) {
                    // Two squares of 10 by 10 with 10 pixels between them in a row have a union of
                    // 300, so joining them adds 100. Overlapping boxes can come out negative, as
                    // their shared pixels are subtracted twice, and so tend to be joined first.
                    const int64_t added = m_boxes[i].Union(m_boxes[j]).Area() - m_boxes[i].Area() - m_boxes[j].Area();
                    if (added < least) least = added, first = i, second = j;
                }
            }
            m_boxes[first] = m_boxes[first].Union(m_boxes[second]);
            // `second` is always greater than `first`, so erasing it leaves the joined box in its
            // place.
            m_boxes.erase(m_boxes.begin() + static_cast<std::ptrdiff_t>(second));
        }
    }

private:
    PixelBox m_whole;
    std::vector<PixelBox> m_boxes;
    // Once set it stays set, and the boxes no longer count.
    bool m_isEverywhere = false;
};

// Compares what two steps of the same kind and viewport paint.
class StepComparison {
public:
    // The viewport of `now` serves for both steps, as ChangesSince has already found the two
    // equal.
    StepComparison(const ScreenRecord::Step& before, const ScreenRecord::Step& now, Changes& changes)
        : m_before(before), m_now(now), m_changes(changes), m_box(PartOf(changes.Whole(), now.viewport)) {}

    void Run() {
        const DrawList& a = *m_before.list;
        const DrawList& b = *m_now.list;
        // With another view or pixel size the same vertices land on other pixels, so comparing
        // triangles would prove nothing.
        if (a.View() != b.View() || a.PixelSize() != b.PixelSize()) return m_changes.Add(m_box);
        const size_t countA = a.Batches().size(), countB = b.Batches().size();
        // Matches equal keys from the front, then from the back, and takes what is left between as
        // changed. For A B C D against A X C D, `first` is 1 and `last` is 2, so B and X are added
        // whole.
        size_t first = 0;
        for (; first < countA && first < countB && m_before.keys[first] == m_now.keys[first]; ++first)
            ComparePair(first, first);
        size_t last = 0;
        // Counting only what the front left over keeps a batch from being matched twice, as when A
        // A is followed by A A A.
        for (; last < countA - first && last < countB - first &&
               m_before.keys[countA - 1 - last] == m_now.keys[countB - 1 - last];
             ++last)
            ComparePair(countA - 1 - last, countB - 1 - last);
        // Batches that went must be painted over where they were, and new ones painted where they
        // are, so both sides add their triangles.
        for (size_t batch = first; batch < countA - last; ++batch)
            AddBatch(m_before, batch);
        for (size_t batch = first; batch < countB - last; ++batch)
            AddBatch(m_now, batch);
    }

private:
    PixelBox PixelsOf(const DrawList& list, std::span<const uint32_t> corners) const {
        const Rect& view = list.View();
        Vector2 low(INFINITY), high(-INFINITY);
        for (const uint32_t corner : corners) {
            const Vector2 at = list.Vertices()[corner].position;
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
        const Vector2 size(m_box.max - m_box.min);
        // Maps the view linearly onto the viewport: in a view 20 wide on 1000 pixels, a corner 5
        // from the left lands 250 pixels in.
        const Vector2 from = Vector2(m_box.min) + (low - view.Min()) / view.Size() * size;
        const Vector2 to = Vector2(m_box.min) + (high - view.Min()) / view.Size() * size;
        // Infinity and NaN, as from a view without size, cannot become whole pixels, so the whole
        // viewport stands in.
        if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y))
            return m_box;
        const PixelBox pixels{Vector2Int(glm::floor(from)) - Vector2Int(Margin),
                              Vector2Int(glm::ceil(to)) + Vector2Int(Margin)};
        // A triangle outside the viewport gives an empty box here, which Changes::Add drops.
        return pixels.Intersection(m_box);
    }

    // Adds a box for each triangle and not one for the batch, whose triangles may be scattered
    // widely. The batch's clip is not applied, so the boxes may cover more than was painted.
    void AddBatch(const ScreenRecord::Step& step, size_t index) {
        if (step.movesVertices[index]) return m_changes.Add(m_box);
        const DrawList& list = *step.list;
        const DrawList::Batch& batch = list.Batches()[index];
        const std::span<const uint32_t> indices(list.Indices().data() + batch.firstIndex, batch.indexCount);
        for (size_t corner = 0; corner + 3 <= indices.size(); corner += 3)
            m_changes.Add(PixelsOf(list, indices.subspan(corner, 3)));
    }

    void ComparePair(size_t indexA, size_t indexB) {
        const DrawList& a = *m_before.list;
        const DrawList& b = *m_now.list;
        const DrawList::Batch& batchA = a.Batches()[indexA];
        const DrawList::Batch& batchB = b.Batches()[indexB];
        // Another look can alter any pixel of the batch, and with another number of indices the
        // triangles no longer pair up.
        if (m_before.looks[indexA] != m_now.looks[indexB] || batchA.indexCount != batchB.indexCount) {
            AddBatch(m_before, indexA);
            AddBatch(m_now, indexB);
            return;
        }
        // Part of the key, which is equal for both batches, so one side's value is enough.
        const bool extras = batchA.state.hasExtras;
        const std::span<const uint32_t> cornersA(a.Indices().data() + batchA.firstIndex, batchA.indexCount);
        const std::span<const uint32_t> cornersB(b.Indices().data() + batchB.firstIndex, batchB.indexCount);
        for (size_t corner = 0; corner + 3 <= cornersA.size(); corner += 3) {
            bool same = true;
            for (size_t k = corner; k < corner + 3 && same; ++k) {
                // Vertices are compared by value, not by index, so a batch still matches when
                // earlier batches have shifted its vertices within the list.
                same = a.Vertices()[cornersA[k]] == b.Vertices()[cornersB[k]] &&
                       (!extras || SameExtras(a, cornersA[k], b, cornersB[k]));
            }
            if (same) continue;
            // The shader decides where the triangle ends up, so its corners cannot bound the
            // change. The whole viewport is added, and further triangles could add nothing to it.
            if (m_now.movesVertices[indexB]) return m_changes.Add(m_box);
            m_changes.Add(PixelsOf(a, cornersA.subspan(corner, 3)));
            m_changes.Add(PixelsOf(b, cornersB.subspan(corner, 3)));
        }
    }

    const ScreenRecord::Step& m_before;
    const ScreenRecord::Step& m_now;
    Changes& m_changes;
    PixelBox m_box;
};

} // namespace

void ScreenRecord::AddClear(const Rect& viewport, Color color) {
    m_steps.push_back({.list = std::nullopt, .viewport = viewport, .color = color});
}

// Keys, looks and movesVertices get one entry per batch, in the order of Batches(), which
// StepComparison relies on when it indexes them together.
void ScreenRecord::AddDraw(const DrawList& list, const Rect& viewport) {
    Step step{.list = list.Copy(), .viewport = viewport};
    for (const DrawList::Batch& batch : list.Batches()) {
        step.keys.push_back(KeyOf(batch.state));
        step.looks.push_back(LookOf(batch.state));
        step.movesVertices.push_back(MovesVertices(batch.state));
    }
    m_steps.push_back(std::move(step));
}

std::optional<std::vector<PixelBox>> ScreenRecord::ChangesSince(const ScreenRecord& before, Vector2Int size) const {
    Changes changes(size);
    // Steps are paired by their position, so records of different lengths are not compared at all.
    if (before.m_steps.size() != m_steps.size()) return std::nullopt;
    for (size_t index = 0; index < m_steps.size() && !changes.IsEverywhere(); ++index) {
        const Step& then = before.m_steps[index];
        const Step& now = m_steps[index];
        if (then.list.has_value() != now.list.has_value() || then.viewport != now.viewport) return std::nullopt;
        if (!now.list) {
            // A clear fills its viewport, so another colour changes all of it.
            if (then.color != now.color) changes.Add(PartOf(changes.Whole(), now.viewport));
            continue;
        }
        StepComparison(then, now, changes).Run();
    }
    return changes.Result();
}

} // namespace detail
