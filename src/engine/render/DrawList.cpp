#include "engine/render/DrawList.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/PerRun.h"
#include "engine/render/Extent.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MaxTilesPerAxis = 256;
constexpr float FaintAlpha = 0.25f;
constexpr std::array<uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};
// Between a quad's corners and the four that lie round them.
constexpr std::array<uint32_t, 24> RimIndices{0, 4, 5, 0, 5, 1, 1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};

struct SpareMemory {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // For parting a quad round what hides it.
    std::vector<Rect> pieces, nextPieces, hidden;
};

PerRun<SpareMemory> s_spare;

// A stretch along one axis of a sliced sprite: where it goes, and which art pixels it shows.
struct Slice {
    float from, to;
    float fromPixel, toPixel;
    float fromAlpha = 1, toAlpha = 1;
};

bool IsRim(const Slice& slice) {
    return slice.fromAlpha != 1 || slice.toAlpha != 1;
}

// One axis of a sprite, in art pixels.
struct SpriteAxis {
    float size, lowBorder, highBorder;
    float contentStart, contentSize;
};

void AddSlice(std::vector<Slice>& slices, const Slice& slice, const SpriteAxis& axis) {
    const float first = std::max(slice.fromPixel, axis.contentStart);
    const float last = std::min(slice.toPixel, axis.contentStart + axis.contentSize);
    if (slice.to <= slice.from || last < first) return;
    if (slice.toPixel == slice.fromPixel) {
        slices.push_back(slice);
        return;
    }
    const float scale = (slice.to - slice.from) / (slice.toPixel - slice.fromPixel);
    slices.push_back(
        {slice.from + (first - slice.fromPixel) * scale, slice.to - (slice.toPixel - last) * scale, first, last});
}

std::vector<Slice> SliceAxis(const SpriteAxis& axis, float start, float length, float unitsPerPixel, bool tiled) {
    const float borders = axis.lowBorder + axis.highBorder;
    const float borderScale = borders > 0 ? std::min(unitsPerPixel, length / borders) : 0;
    const float middleStart = start + axis.lowBorder * borderScale;
    const float middleEnd = start + length - axis.highBorder * borderScale;
    const float middlePixels = axis.size - borders;

    std::vector<Slice> slices;
    AddSlice(slices, {start, middleStart, 0, axis.lowBorder}, axis);
    if (tiled && middlePixels > 0) {
        const float tile = std::max(middlePixels * unitsPerPixel, length / MaxTilesPerAxis);
        for (int i = 0; i <= MaxTilesPerAxis && middleStart + i * tile < middleEnd; ++i) {
            const float from = middleStart + i * tile;
            const float to = std::min(middleStart + (i + 1) * tile, middleEnd);
            AddSlice(slices, {from, to, axis.lowBorder, axis.lowBorder + middlePixels * (to - from) / tile}, axis);
        }
    } else {
        AddSlice(slices, {middleStart, middleEnd, axis.lowBorder, axis.lowBorder + middlePixels}, axis);
    }
    AddSlice(slices, {middleEnd, start + length, axis.size - axis.highBorder, axis.size}, axis);
    return slices;
}

// Adds a slice that fades out at either end.
void AddRims(std::vector<Slice>& slices, float width) {
    if (slices.empty()) return;
    const Slice first = slices.front();
    const Slice last = slices.back();
    slices.push_back({first.from - width, first.from, first.fromPixel, first.fromPixel, 0, 1});
    slices.push_back({last.to, last.to + width, last.toPixel, last.toPixel, 1, 0});
}

bool IsSlanted(Vector2 side, float pixelSize) {
    return std::min(std::abs(side.x), std::abs(side.y)) > pixelSize * 0.1f;
}

std::array<Vertex, 4> QuadOf(const Rect& rect, const Rect& uv, Color color) {
    const auto positions = CornersOf(rect);
    const auto uvs = CornersOf(uv);
    const auto across = CornersOf(Rect(0, 0, 1, 1));
    std::array<Vertex, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i)
        quad[i] = {positions[i], uvs[i], color, across[i]};
    return quad;
}

template <class T>
T ItemOr(const std::vector<T>& list, size_t index, T fallback) {
    return index < list.size() ? list[index] : fallback;
}

} // namespace

DrawList::DrawList(const Rect& view, float pixelSize) : m_view(view), m_pixelSize(pixelSize) {
    m_vertices.swap(s_spare->vertices);
    m_indices.swap(s_spare->indices);
    SetMaterial(nullptr);
}

DrawList::~DrawList() {
    SpareMemory* spare = s_spare.IfMade();
    if (!spare || spare->vertices.capacity() > m_vertices.capacity()) return;
    m_vertices.clear();
    m_indices.clear();
    *spare = {std::move(m_vertices), std::move(m_indices)};
}

DrawList DrawList::Copy() const {
    DrawList copy(m_view, m_pixelSize);
    copy.m_vertices = m_vertices;
    copy.m_extras = m_extras;
    copy.m_indices = m_indices;
    copy.m_batches = m_batches;
    return copy;
}

void DrawList::LetGoOfSpareRoom() {
    if (SpareMemory* spare = s_spare.IfMade()) *spare = {};
}

bool DrawList::Sees(const Rect& rect) const {
    const Rect inWorld = Extent::Of(rect, m_transform);
    return inWorld.Overlaps(m_view) && (!m_state.clip || inWorld.Overlaps(*m_state.clip));
}

void DrawList::SetMaterial(const Material* material, const MaterialProperties* overrides,
                           const std::vector<std::string>* keywords) {
    m_state.material = material ? material : &Material::Default();
    m_state.overrides = overrides && !overrides->IsEmpty() ? overrides : nullptr;
    m_state.keywords = keywords;
    // Neighbours mostly share a material, and reading its properties is a search by name.
    if (material != m_maskMaterial) {
        m_maskMaterial = material;
        m_maskMaterialDrawsOutside = material && material->GetInt(Material::MaskComparison) == Material::OutsideMask;
    }
    m_drawsOutsideMask = m_maskMaterialDrawsOutside;
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const uint32_t> indices) {
    if (std::any_of(indices.begin(), indices.end(), [&](uint32_t index) { return index >= vertices.size(); })) {
        Log::Error("A triangle names a vertex that its mesh does not have");
        return;
    }
    AppendIndices(Append(vertices), indices.first(indices.size() / 3 * 3));
    Commit(texture);
}

void DrawList::AddQuads(const Texture* texture, std::span<const Vertex> vertices) {
    const uint32_t first = Append(vertices);
    const size_t quads = (m_vertices.size() - first) / 4;
    // Most quads come one at a time.
    if (quads == 1) {
        std::array<uint32_t, QuadIndices.size()> quad{};
        std::ranges::transform(QuadIndices, quad.begin(), [first](uint32_t offset) { return first + offset; });
        m_indices.insert(m_indices.end(), quad.begin(), quad.end());
        Commit(texture);
        return;
    }
    const size_t at = m_indices.size();
    m_indices.resize(at + quads * QuadIndices.size());
    uint32_t* index = m_indices.data() + at;
    for (uint32_t corner = first; corner + 4 <= m_vertices.size(); corner += 4) {
        for (uint32_t offset : QuadIndices)
            *index++ = corner + offset;
    }
    Commit(texture);
}

void DrawList::AddSmoothQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
    const uint32_t inner = Append(corners);
    AppendIndices(inner, QuadIndices);

    const auto at = [&](uint32_t corner) { return m_vertices[inner + corner % 4]; };
    const float alpha = std::max({at(0).color.a, at(1).color.a, at(2).color.a, at(3).color.a});
    if (alpha > FaintAlpha && IsSlanted(at(1).position - at(0).position, m_pixelSize)) {
        // A rim one pixel wide that fades out.
        Vector2 arriving = Math::Normalized(at(0).position - at(3).position);
        for (uint32_t corner = 0; corner < 4; ++corner) {
            Vertex rim = at(corner);
            const Vector2 leaving = Math::Normalized(at(corner + 1).position - rim.position);
            rim.position += (std::exchange(arriving, leaving) - leaving) * m_pixelSize;
            rim.color.a = 0;
            m_vertices.push_back(rim);
        }
        AppendIndices(inner, RimIndices);
    }
    Commit(texture);
}

void DrawList::AddRect(const Texture* texture, const Rect& rect, const Rect& uv, Color color) {
    AddSmoothQuad(texture, QuadOf(rect, uv, color));
}

void DrawList::AddMesh(const Mesh& mesh, const Texture* texture) {
    const Vector2 none(0);
    std::vector<Vertex> vertices(mesh.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {Vector2(mesh.positions[i]), ItemOr(mesh.uv[0], i, none), ItemOr(mesh.colors, i, Color::White),
                       ItemOr(mesh.uv[1], i, none)};
    }
    const size_t first = m_vertices.size();
    m_state.hasExtras = !mesh.uv[2].empty() || !mesh.uv[3].empty() || !mesh.uv[4].empty() || !mesh.tangents.empty();
    AddTriangles(texture, vertices, mesh.indices);
    if (!std::exchange(m_state.hasExtras, false)) return;

    m_extras.resize(m_vertices.size());
    for (size_t i = 0; first + i < m_extras.size(); ++i) {
        m_extras[first + i] = {ItemOr(mesh.uv[2], i, none), ItemOr(mesh.uv[3], i, none), ItemOr(mesh.uv[4], i, none),
                               ItemOr(mesh.tangents, i, Vector4(0))};
    }
}

void DrawList::AddSprite(const Sprite& sprite, Color color) {
    AddSpriteQuad(sprite, sprite.ContentBounds(), color);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, Color color) {
    const Rect& content = sprite.Layout().content;
    const Vector2 scale = Vector2(rect.width, rect.height) / sprite.PixelSize();
    const Rect shown(rect.x + content.x * scale.x, rect.y + content.y * scale.y, content.width * scale.x,
                     content.height * scale.y);
    AddSpriteQuad(sprite, shown, color);
}

std::optional<std::pair<Rect, Rect>> DrawList::ShownPartOf(const Rect& shown, const Rect& uv) const {
    const Matrix& transform = m_transform;
    const float scale = transform.columns[1].y;
    if (!m_shownRows || !m_insets.empty() || transform.columns[0].y != 0 || transform.columns[1].x != 0 || scale == 0 ||
        shown.height <= 0)
        return std::nullopt;
    // The rows in the quad's own space.
    float bottom = (m_shownRows->first - transform.columns[3].y) / scale;
    float top = (m_shownRows->second - transform.columns[3].y) / scale;
    if (scale < 0) std::swap(bottom, top);
    bottom = std::max(bottom, shown.y);
    top = std::min(top, shown.YMax());
    if (bottom <= shown.y && top >= shown.YMax()) return std::nullopt;
    if (top <= bottom) return std::pair{Rect(shown.x, shown.y, shown.width, 0), uv};
    const float from = (bottom - shown.y) / shown.height, to = (top - shown.y) / shown.height;
    return std::pair{Rect(shown.x, bottom, shown.width, top - bottom),
                     Rect(uv.x, uv.y + from * uv.height, uv.width, (to - from) * uv.height)};
}

void DrawList::AddSpriteQuad(const Sprite& sprite, const Rect& whole, Color color) {
    Rect shown = whole;
    Rect uv = sprite.Uv();
    // Across the quad, from 0 to 1.
    Rect across(0, 0, 1, 1);
    if (m_state.material->Overhang() == Vector4(0)) {
        if (const auto part = ShownPartOf(whole, uv)) {
            if (part->first.height <= 0) return;
            std::tie(shown, uv) = *part;
            across = Rect(0, (shown.y - whole.y) / whole.height, 1, shown.height / whole.height);
        }
        std::vector<Rect>& pieces = s_spare->pieces;
        if (UnhiddenPartsOf(shown, pieces)) {
            const auto partOf = [&](const Rect& rect, const Rect& piece) {
                const Vector2 from = (piece.Min() - shown.Min()) / shown.Size();
                const Vector2 to = (piece.Max() - shown.Min()) / shown.Size();
                return Rect::FromMinMax(rect.PointAt(from), rect.PointAt(to));
            };
            for (const Rect& piece : pieces)
                AddSpritePiece(sprite, piece, partOf(uv, piece), partOf(across, piece), color);
            return;
        }
    }
    AddSpritePiece(sprite, shown, uv, across, color);
}

bool DrawList::UnhiddenPartsOf(const Rect& shown, std::vector<Rect>& pieces, bool large) const {
    // A piece costs the device about as much as painting some hundreds of pixels, and its corners the list's memory.
    constexpr float LeastHiddenPixels = 16 * 16;
    constexpr size_t MostPieces = 12;
    // A long slice is parted right across by the pieces below and above a hole, and where the cuts fall within the
    // device's blocks of four by four pixels, the blocks along them are shaded twice: holes are cut only where they are
    // large, and within whole blocks.
    constexpr float LeastHiddenPixelsOfLarge = 64 * 64;
    constexpr float BlockPixels = 4;
    // A shader of its own may paint by where it is, as the sky's grain does, which the pieces' corners would round
    // differently.
    if (m_hidingBoxes.empty() || !m_insets.empty() || m_state.maskUse != MaskUse::Inside ||
        m_state.material != &Material::Default() || m_state.overrides || shown.width <= 0 || shown.height <= 0 ||
        !KeepsUpright(m_transform))
        return false;
    const Rect inWorld = Extent::Of(shown, m_transform);
    const float leastHidden = (large ? LeastHiddenPixelsOfLarge : LeastHiddenPixels) * m_pixelSize * m_pixelSize;
    // The boxes that hide the most part it first, since it may take only a few.
    std::vector<Rect>& hiddenParts = s_spare->hidden;
    hiddenParts.clear();
    const float block = BlockPixels * m_pixelSize;
    for (const Rect& box : m_hidingBoxes) {
        Rect hidden = inWorld.Intersection(box);
        if (large) {
            // Within whole blocks of the device's pixels, so that the pieces round it share none.
            const Vector2 from = glm::ceil((hidden.Min() - m_view.Min()) / block) * block + m_view.Min();
            const Vector2 to = glm::floor((hidden.Max() - m_view.Min()) / block) * block + m_view.Min();
            hidden = Rect::FromMinMax(from, to);
        }
        if (hidden.width > 0 && hidden.height > 0 && hidden.width * hidden.height >= leastHidden)
            hiddenParts.push_back(hidden);
    }
    if (hiddenParts.empty()) return false;
    std::ranges::stable_sort(hiddenParts, std::ranges::greater(),
                             [](const Rect& part) { return part.width * part.height; });
    const Matrix toOwn = m_transform.Inverse();
    pieces.assign(1, shown);
    std::vector<Rect>& next = s_spare->nextPieces;
    for (const Rect& hidden : hiddenParts) {
        const Rect hole = Extent::Of(hidden, toOwn);
        next.clear();
        for (const Rect& piece : pieces) {
            const Rect cut = piece.Intersection(hole);
            if (cut.width <= 0 || cut.height <= 0) {
                next.push_back(piece);
                continue;
            }
            // Below and above it across the whole piece, and beside it in between.
            if (cut.y > piece.y) next.push_back(Rect(piece.x, piece.y, piece.width, cut.y - piece.y));
            if (cut.YMax() < piece.YMax())
                next.push_back(Rect(piece.x, cut.YMax(), piece.width, piece.YMax() - cut.YMax()));
            if (cut.x > piece.x) next.push_back(Rect(piece.x, cut.y, cut.x - piece.x, cut.height));
            if (cut.XMax() < piece.XMax())
                next.push_back(Rect(cut.XMax(), cut.y, piece.XMax() - cut.XMax(), cut.height));
        }
        if (next.size() > MostPieces) break;
        std::swap(pieces, next);
        if (pieces.empty()) break;
    }
    return pieces.size() != 1 || pieces.front() != shown;
}

void DrawList::AddSpritePiece(const Sprite& sprite, const Rect& shown, const Rect& uv, const Rect& across,
                              Color color) {
    std::array<Vertex, 4> quad;
    const bool clearEdge = sprite.Layout().clearEdge;
    if (const Vector4& overhang = m_state.material->Overhang();
        clearEdge && overhang != Vector4(0) && shown.width > 0 && shown.height > 0) {
        // The texture goes on beyond the sprite's region as it runs over it, into the atlas's padding, which is as
        // transparent as the sprite's edge.
        const Vector2 uvPerUnit = Vector2(uv.width, uv.height) / shown.Size();
        const Vector2 low(overhang.x, overhang.y);
        const Vector2 high(overhang.z, overhang.w);
        const Rect grown = Rect::FromMinMax(shown.Min() - low, shown.Max() + high);
        quad = QuadOf(grown, Rect::FromMinMax(uv.Min() - low * uvPerUnit, uv.Max() + high * uvPerUnit), color);
        for (Vertex& vertex : quad)
            vertex.uv1 = (vertex.position - shown.Min()) / shown.Size();
    } else {
        quad = QuadOf(shown, uv, color);
        if (across != Rect(0, 0, 1, 1)) {
            const auto corners = CornersOf(across);
            for (size_t i = 0; i < quad.size(); ++i)
                quad[i].uv1 = corners[i];
        }
    }
    for (Vertex& vertex : quad)
        vertex.color2 = m_color2;
    if (clearEdge) {
        AddQuad(sprite.GetTexture(), quad);
    } else {
        AddSmoothQuad(sprite.GetTexture(), quad);
    }
}

void DrawList::AddSlicedSprite(const Sprite& sprite, const Rect& rect, float unitsPerPixel, Color color, bool tiled) {
    const SpriteLayout& layout = sprite.Layout();
    const SpriteAxis across{layout.size.x, layout.border.x, layout.border.z, layout.content.x, layout.content.width};
    const SpriteAxis up{layout.size.y, layout.border.y, layout.border.w, layout.content.y, layout.content.height};
    std::vector<Slice> columns = SliceAxis(across, rect.x, rect.width, unitsPerPixel, tiled);
    std::vector<Slice> rows = SliceAxis(up, rect.y, rect.height, unitsPerPixel, tiled);
    const Vector2 right = m_transform.TransformVector(VectorRight);
    const Vector2 top = m_transform.TransformVector(VectorUp);
    if (IsSlanted(right * rect.width, m_pixelSize) && top != Vector2(0)) {
        AddRims(columns, m_pixelSize / Math::Length(right));
        AddRims(rows, m_pixelSize / Math::Length(top));
    }

    const auto corner = [&](const Slice& column, bool isRight, const Slice& row, bool isTop) {
        const Vector2 position(isRight ? column.to : column.from, isTop ? row.to : row.from);
        const Vector2 pixel(isRight ? column.toPixel : column.fromPixel, isTop ? row.toPixel : row.fromPixel);
        const float alpha = (isRight ? column.toAlpha : column.fromAlpha) * (isTop ? row.toAlpha : row.fromAlpha);
        return Vertex{position, sprite.UvAt(pixel), color.WithAlpha(color.a * alpha),
                      (position - rect.Min()) / rect.Size()};
    };
    // Slices with rims fade at their edges, which pieces would have to keep.
    const bool mayPart =
        !m_hidingBoxes.empty() && std::ranges::none_of(columns, IsRim) && std::ranges::none_of(rows, IsRim);
    std::vector<Rect>& pieces = s_spare->pieces;
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            const std::array<Vertex, 4> quad{corner(column, false, row, false), corner(column, false, row, true),
                                             corner(column, true, row, true), corner(column, true, row, false)};
            const Rect slice(column.from, row.from, column.to - column.from, row.to - row.from);
            if (!mayPart || !UnhiddenPartsOf(slice, pieces, true)) {
                AddQuad(sprite.GetTexture(), quad);
                continue;
            }
            ++m_partedSlices;
            const Rect uv = Rect::FromMinMax(quad[0].uv, quad[2].uv);
            for (const Rect& piece : pieces) {
                const Vector2 from = (piece.Min() - slice.Min()) / slice.Size();
                const Vector2 to = (piece.Max() - slice.Min()) / slice.Size();
                std::array<Vertex, 4> part = QuadOf(piece, Rect::FromMinMax(uv.PointAt(from), uv.PointAt(to)), color);
                for (Vertex& vertex : part)
                    vertex.uv1 = (vertex.position - rect.Min()) / rect.Size();
                AddQuad(sprite.GetTexture(), part);
            }
        }
    }
}

bool DrawList::RecordSince(const Mark& mark, Recording& recording) const {
    recording.vertices.assign(m_vertices.begin() + mark.vertices, m_vertices.end());
    recording.indices.assign(m_indices.begin() + mark.indices, m_indices.end());
    recording.parts.clear();
    // What an inset holds is placed by more than the transform that a replay would be given.
    if (m_extras.size() > mark.vertices || !m_masks.empty() || m_state.maskDepth > 0 || !m_insets.empty()) return false;
    for (uint32_t& index : recording.indices) {
        if (index < mark.vertices) return false;
        index -= mark.vertices;
    }
    // The batches of what was added, the first of them perhaps begun before the mark, split it where their textures
    // changed; their stretches of vertices follow on from one another.
    for (size_t i = mark.batches > 0 ? mark.batches - 1 : 0; i < m_batches.size(); ++i) {
        const Batch& batch = m_batches[i];
        const size_t firstVertex = std::max(batch.firstVertex, mark.vertices);
        const size_t firstIndex = std::max(batch.firstIndex, mark.indices);
        const size_t vertexEnd = batch.firstVertex + batch.vertexCount;
        const size_t indexEnd = batch.firstIndex + batch.indexCount;
        if (vertexEnd <= firstVertex && indexEnd <= firstIndex) continue;
        if (batch.state.hasExtras || batch.state.maskUse != MaskUse::Inside) return false;
        recording.parts.push_back({batch.state.texture, vertexEnd - firstVertex, indexEnd - firstIndex});
    }
    return true;
}

void DrawList::Replay(const Recording& recording) {
    size_t vertex = 0;
    size_t index = 0;
    for (const Recording::Part& part : recording.parts) {
        const auto vertices = std::span(recording.vertices).subspan(vertex, part.vertexCount);
        // A part that shows nowhere is left out, so each counts from where its own vertices land.
        const auto shift = static_cast<uint32_t>(m_vertices.size() - vertex);
        m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
        AppendIndices(shift, std::span(recording.indices).subspan(index, part.indexCount));
        Commit(part.texture);
        vertex += part.vertexCount;
        index += part.indexCount;
    }
    // Any that no triangle used yet.
    m_vertices.insert(m_vertices.end(), recording.vertices.begin() + vertex, recording.vertices.end());
}

DrawList::Settings DrawList::CurrentSettings() const {
    return {m_view, m_pixelSize, m_transform, m_tint, m_state, m_drawsOutsideMask};
}

void DrawList::TakeSettings(const Settings& settings) {
    m_view = settings.view;
    m_pixelSize = settings.pixelSize;
    m_transform = settings.transform;
    m_tint = settings.tint;
    m_state = settings.state;
    m_drawsOutsideMask = settings.drawsOutsideMask;
}

void DrawList::Restart(const Settings& settings) {
    TakeSettings(settings);
    m_insets.clear();
    m_outerClips.clear();
    m_masks.clear();
    m_vertices.clear();
    m_extras.clear();
    m_indices.clear();
    m_batches.clear();
}

void DrawList::Append(const DrawList& later) {
    const auto first = static_cast<uint32_t>(m_vertices.size());
    AppendPart(later, {0, 0, 0}, later.MarkNow(), later.CurrentSettings());
    for (const auto& [from, to] : later.m_masks)
        m_masks.emplace_back(first + from, first + to);
    m_outerClips.insert(m_outerClips.end(), later.m_outerClips.begin(), later.m_outerClips.end());
}

void DrawList::AppendPart(const DrawList& other, const Mark& from, const Mark& to, const Settings& end) {
    const auto first = static_cast<uint32_t>(m_vertices.size());
    const size_t firstIndex = m_indices.size();
    m_vertices.insert(m_vertices.end(), other.m_vertices.begin() + from.vertices,
                      other.m_vertices.begin() + to.vertices);
    if (other.m_extras.size() > from.vertices) {
        m_extras.resize(first);
        m_extras.insert(m_extras.end(), other.m_extras.begin() + from.vertices,
                        other.m_extras.begin() + std::min(to.vertices, other.m_extras.size()));
    }
    const auto added =
        m_indices.insert(m_indices.end(), other.m_indices.begin() + from.indices, other.m_indices.begin() + to.indices);
    std::for_each(added, m_indices.end(), [&](uint32_t& index) { index = index - from.vertices + first; });
    // Each batch joins the one before when they agree, and its vertices run on from the end of that one's, as they
    // would have had its triangles been added here. The first may have begun before the part, and the last go on.
    for (size_t i = from.batches > 0 ? from.batches - 1 : 0; i < other.m_batches.size(); ++i) {
        const Batch& batch = other.m_batches[i];
        const size_t indexFrom = std::max(batch.firstIndex, from.indices);
        const size_t indexTo = std::min(batch.firstIndex + batch.indexCount, to.indices);
        if (indexTo <= indexFrom) continue;
        Batch* last = m_batches.empty() ? nullptr : &m_batches.back();
        if (!last || last->state != batch.state) {
            const size_t firstVertex = last ? last->firstVertex + last->vertexCount : 0;
            m_batches.push_back({.state = batch.state,
                                 .firstIndex = firstIndex + indexFrom - from.indices,
                                 .firstVertex = firstVertex});
            last = &m_batches.back();
        }
        last->indexCount = firstIndex + indexTo - from.indices - last->firstIndex;
        last->vertexCount =
            first + std::min(batch.firstVertex + batch.vertexCount, to.vertices) - from.vertices - last->firstVertex;
    }
    TakeSettings(end);
}

void DrawList::PushClip(const Rect& rect) {
    const Rect inWorld = Extent::Of(rect, m_transform);
    m_outerClips.push_back(m_state.clip);
    m_state.clip = m_state.clip ? m_state.clip->Intersection(inWorld) : inWorld;
}

void DrawList::PopClip() {
    if (m_outerClips.empty()) return;
    m_state.clip = m_outerClips.back();
    m_outerClips.pop_back();
}

void DrawList::BeginInset(const Rect& view, const Rect& rect, Color tint) {
    PushClip(rect);
    const Vector2 scale = rect.Size() / view.Size();
    const Matrix placing = m_transform * Matrix::Translation({rect.Min(), 0}) * Matrix::Scaling({scale, 1}) *
                           Matrix::Translation({-view.Min(), 0});
    const float unitsPerUnit = Math::Length(placing.TransformVector(VectorUp));
    m_insets.push_back({view, m_pixelSize / unitsPerUnit, placing, m_tint * tint, GetTransform(), Tint()});
    SetTransform({});
    SetTint(Color::White);
}

void DrawList::EndInset() {
    if (m_insets.empty()) return;
    const Inset inset = m_insets.back();
    m_insets.pop_back();
    SetTransform(inset.outerTransform);
    SetTint(inset.outerTint);
    PopClip();
}

void DrawList::SetInsetTransform(const Matrix& localToWorld) {
    m_insetTransform = localToWorld;
    m_transform = m_insets.back().placing * localToWorld;
}

void DrawList::SetInsetTint(Color tint) {
    m_insetTint = tint;
    m_tint = m_insets.back().tint * tint;
}

void DrawList::BeginMask() {
    m_masks.emplace_back(m_vertices.size(), m_vertices.size());
    m_state.maskUse = MaskUse::Write;
}

void DrawList::EndMask() {
    if (m_state.maskUse != MaskUse::Write) return;
    m_masks.back().second = m_vertices.size();
    m_state.maskUse = MaskUse::Inside;
    ++m_state.maskDepth;
}

void DrawList::PopMask() {
    EndMask();
    if (m_masks.empty()) return;
    const auto [from, to] = m_masks.back();
    m_masks.pop_back();
    // A mask without a shape let nothing through, so there is nothing to take back.
    if (from == to) {
        --m_state.maskDepth;
        return;
    }
    Extent shape;
    for (size_t i = from; i < to; ++i)
        shape.Add(m_vertices[i].position, m_pixelSize);

    const State outer = m_state;
    m_state = {nullptr, &Material::Default(), nullptr, std::nullopt, outer.maskDepth, MaskUse::Erase};
    const auto first = static_cast<uint32_t>(m_vertices.size());
    for (Vector2 corner : CornersOf(shape.ToRect()))
        m_vertices.push_back({corner});
    AppendIndices(first, QuadIndices);
    Commit(nullptr);
    m_state = outer;
    --m_state.maskDepth;
}

uint32_t DrawList::Append(std::span<const Vertex> vertices) {
    const auto first = static_cast<uint32_t>(m_vertices.size());
    // Copies, which the compiler need not read again after each write.
    const Matrix transform = m_transform;
    const Color tint = m_tint;
    for (const Vertex& given : vertices) {
        Vertex& vertex = m_vertices.emplace_back(given);
        vertex.position = transform.TransformPoint(vertex.position);
        vertex.color = vertex.color * tint;
    }
    return first;
}

void DrawList::AppendIndices(uint32_t first, std::span<const uint32_t> indices) {
    const auto added = m_indices.insert(m_indices.end(), indices.begin(), indices.end());
    std::for_each(added, m_indices.end(), [first](uint32_t& index) { index += first; });
}

bool DrawList::IsWithinEmptyMask() const {
    if (m_state.maskUse != MaskUse::Inside || m_drawsOutsideMask) return false;
    return std::ranges::any_of(m_masks,
                               [](const std::pair<size_t, size_t>& mask) { return mask.first == mask.second; });
}

void DrawList::Commit(const Texture* texture) {
    const Batch* last = m_batches.empty() ? nullptr : &m_batches.back();
    const size_t committed = last ? last->firstIndex + last->indexCount : 0;
    if (committed == m_indices.size()) return;
    // What only a mask without a shape lets through shows nowhere, and would cost a draw call of its own.
    if (IsWithinEmptyMask()) {
        const size_t kept = last ? last->firstVertex + last->vertexCount : 0;
        m_vertices.resize(kept);
        if (m_extras.size() > kept) m_extras.resize(kept);
        m_indices.resize(committed);
        return;
    }
    State state = m_state;
    state.texture = texture;
    if (m_drawsOutsideMask && state.maskUse == MaskUse::Inside) state.maskUse = MaskUse::Outside;
    if (!last || last->state != state)
        m_batches.push_back(
            {.state = state, .firstIndex = committed, .firstVertex = last ? last->firstVertex + last->vertexCount : 0});
    Batch& batch = m_batches.back();
    batch.indexCount = m_indices.size() - batch.firstIndex;
    batch.vertexCount = m_vertices.size() - batch.firstVertex;
}
