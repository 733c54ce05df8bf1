#pragma once

#include "engine/base/Color.h"
#include "engine/base/Matrix.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class Material;
class MaterialProperties;
class Mesh;
class Sprite;
class Texture;

struct Vertex {
    Vector2 position{0, 0};
    Vector2 uv{0, 0};
    // Straight alpha.
    Color color{1, 1, 1, 1};
    Vector2 uv1{0, 0};
    // For a shader that paints two things at once, as a picture and its shadow. Straight alpha, and never tinted.
    std::array<uint8_t, 4> color2{0, 0, 0, 0};

    bool operator==(const Vertex&) const = default;
};

// Collects triangles in the order in which they are to be painted. Neighbours that agree in texture, material, clip
// and mask become one draw call. Textures and materials are not copied: they must last until the list is drawn.
// A null texture means the material's "_MainTex", or white.
class DrawList {
public:
    enum class MaskUse { Inside, Outside, Write, Erase };

    // What the triangles of one draw call share.
    struct State {
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        const MaterialProperties* overrides = nullptr;
        // In the world.
        std::optional<Rect> clip;
        int maskDepth = 0;
        MaskUse maskUse = MaskUse::Inside;
        bool hasExtras = false;
        // In place of the material's own keywords, when given.
        const std::vector<std::string>* keywords = nullptr;

        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        size_t firstIndex = 0;
        size_t indexCount = 0;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
    };
    // The channels that only some meshes have.
    struct VertexExtras {
        Vector2 uv2{0, 0}, uv3{0, 0}, uv4{0, 0};
        Vector4 tangent{0, 0, 0, 0};
    };

    // What was added to a list after a mark, kept so that another list can have it added again as it was. Only the
    // triangles are kept: they take the state of the list that they are added to.
    struct Recording {
        struct Part {
            const Texture* texture;
            size_t vertexCount, indexCount;
        };
        std::vector<Vertex> vertices;
        // From the first vertex.
        std::vector<uint32_t> indices;
        std::vector<Part> parts;
    };
    struct Mark {
        size_t vertices, indices, batches;
    };
    // What a list holds for the triangles that are added next, so that another list can go on from there apart and
    // be added to this one later.
    struct Settings {
        Rect view;
        float pixelSize = 1;
        Matrix transform;
        Color tint;
        State state;
        bool drawsOutsideMask = false;

        bool operator==(const Settings&) const = default;
    };

    // `view` is the part of the world that will be seen, and `pixelSize` the height of one pixel in it.
    DrawList(const Rect& view, float pixelSize);
    DrawList(DrawList&&) = default;
    // Hands its memory on to the next list.
    ~DrawList();
    // Its triangles and batches as they stand, to be drawn later; it must not be within an inset.
    DrawList Copy() const;
    // Frees the memory that lists hand on, which keeps the size of the largest list since; the lists after take what
    // they need again. For when a scene that drew more than the one now on show is gone.
    static void LetGoOfSpareRoom();
    const Rect& View() const { return m_insets.empty() ? m_view : m_insets.back().view; }
    float PixelSize() const { return m_insets.empty() ? m_pixelSize : m_insets.back().pixelSize; }
    // Whether any of a rectangle in the current transform's space can show.
    bool Sees(const Rect& rect) const;

    // These hold for what is added next. Each renderer starts with its own transform and material, and white.
    void SetTransform(const Matrix& localToWorld) {
        if (m_insets.empty())
            m_transform = localToWorld;
        else
            SetInsetTransform(localToWorld);
    }
    const Matrix& GetTransform() const { return m_insets.empty() ? m_transform : m_insetTransform; }
    void SetMaterial(const Material* material, const MaterialProperties* overrides = nullptr,
                     const std::vector<std::string>* keywords = nullptr);
    // Multiplies every vertex colour.
    void SetTint(Color tint) {
        if (m_insets.empty())
            m_tint = tint;
        else
            SetInsetTint(tint);
    }
    Color Tint() const { return m_insets.empty() ? m_tint : m_insetTint; }
    // The second colour of the sprites added next; clear unless set.
    void SetSecondColor(Color color) { m_color2 = SecondColorBytes(color); }
    void SetSecondColorBytes(const std::array<uint8_t, 4>& bytes) { m_color2 = bytes; }
    static std::array<uint8_t, 4> SecondColorBytes(Color color) {
        return color.a > 0 ? color.ToBytes() : std::array<uint8_t, 4>{};
    }

    void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices);
    // Four vertices to a quad, going round it.
    void AddQuads(const Texture* texture, std::span<const Vertex> vertices);
    void AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners) { AddQuads(texture, corners); }
    // A quad whose edges are softened when they are not level or upright, unless it is too faint for steps to show.
    void AddSmoothQuad(const Texture* texture, const std::array<Vertex, 4>& corners);
    void AddRect(const Texture* texture, const Rect& rect, const Rect& uv, Color color);
    void AddMesh(const Mesh& mesh, const Texture* texture = nullptr);

    // At its own size in world units, around its pivot. `uv1` runs from 0 to 1 across a sprite, and on over the
    // material's overhang, which its quad also covers.
    void AddSprite(const Sprite& sprite, Color color = Color::White);
    void AddSprite(const Sprite& sprite, const Rect& rect, Color color);
    // The sprite's border keeps its size, at `unitsPerPixel`; the rest is stretched or, when tiled, repeated.
    void AddSlicedSprite(const Sprite& sprite, const Rect& rect, float unitsPerPixel, Color color, bool tiled = false);

    Mark MarkNow() const { return {m_vertices.size(), m_indices.size(), m_batches.size()}; }
    // False where what was added cannot be kept, as when it has the channels that only some meshes have, or a mask.
    bool RecordSince(const Mark& mark, Recording& recording) const;
    // Adds the triangles as they were, leaving out the transform and the tint that they had then.
    void Replay(const Recording& recording);

    Settings CurrentSettings() const;
    // Empties the list, keeping its memory, and has it go on as one with those settings.
    void Restart(const Settings& settings);
    // Adds all of a list that was begun with this one's current settings, just as if it had been added here, and
    // takes on the settings that it ended with. Neither may be within an inset.
    void Append(const DrawList& later);
    // Adds what was added to another list between two marks, in the same way, and takes on the settings that it had
    // at the second.
    void AppendPart(const DrawList& other, const Mark& from, const Mark& to, const Settings& end);

    // Where what is in front will hide all but the rows of the world from `bottom` to `top` of what is added next, an
    // upright sprite leaves out the rest of its quad, which parts no draw call as a clip would. Other triangles are
    // added whole.
    void ShowOnlyRows(float bottom, float top) { m_shownRows = {bottom, top}; }
    void ShowAllRows() { m_shownRows.reset(); }
    // Where upright boxes of the world will be painted opaque later, an upright sprite added next leaves out what they
    // hide of its quad, or of each of its slices, in a few quads that share its draw call, unless that is little. The
    // boxes must outlast it.
    void HideBehind(std::span<const Rect> boxes) { m_hidingBoxes = boxes; }
    bool HidesBehind() const { return !m_hidingBoxes.empty(); }
    // How many slices of sliced and tiled sprites have been parted round what hides them so far: such pieces hold only
    // while the boxes stay as they are.
    size_t PartedSlices() const { return m_partedSlices; }

    // Keeps what follows within the upright extent of a rectangle in the current transform's space. Clips nest.
    void PushClip(const Rect& rect);
    void PopClip();

    // What is added between BeginMask and EndMask is not seen: where it is at least half opaque, it lets through what
    // follows until PopMask. Masks nest.
    void BeginMask();
    void EndMask();
    void PopMask();

    // Until EndInset, what is added belongs to a world of its own, of which `view` is shown in `rect` of the current
    // transform's space and nothing outside it, tinted, as a picture of it would be. Meanwhile the view, pixel size,
    // transform and tint are those of that world, which starts untransformed and white. Insets nest.
    void BeginInset(const Rect& view, const Rect& rect, Color tint = Color::White);
    void EndInset();
    bool IsInInset() const { return !m_insets.empty(); }

    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    std::span<Vertex> EditVertices() { return m_vertices; }
    // By vertex, as far as the last one that has any.
    const std::vector<VertexExtras>& Extras() const { return m_extras; }
    const std::vector<uint32_t>& Indices() const { return m_indices; }
    const std::vector<Batch>& Batches() const { return m_batches; }

private:
    void SetInsetTransform(const Matrix& localToWorld);
    void SetInsetTint(Color tint);
    // Returns the index of the first one.
    uint32_t Append(std::span<const Vertex> vertices);
    // `indices` count from the vertex `first`.
    void AppendIndices(uint32_t first, std::span<const uint32_t> indices);
    // The sprite's content shown over `shown`, softened at its edges only when its picture does not fade out there.
    void AddSpriteQuad(const Sprite& sprite, const Rect& shown, Color color);
    // The part of an upright quad that the rows shown leave, with its texture coordinates; none when that is all of
    // it. Its height is 0 where none of it shows.
    std::optional<std::pair<Rect, Rect>> ShownPartOf(const Rect& shown, const Rect& uv) const;
    // The sprite's content shown over `shown`, showing `uv` of its texture and `across` of its own span.
    void AddSpritePiece(const Sprite& sprite, const Rect& shown, const Rect& uv, const Rect& across, Color color);
    // Into `pieces`, the parts of an upright quad in its own space that the hiding boxes leave; false where they hide
    // too little of it to be worth its parting. A `large` one, such as a slice of a backdrop, is parted by less.
    bool UnhiddenPartsOf(const Rect& shown, std::vector<Rect>& pieces, bool large = false) const;
    // Puts the indices that no batch has yet into one.
    void Commit(const Texture* texture);
    // Whether what is added now is seen only through a mask that has no shape, that is nowhere.
    bool IsWithinEmptyMask() const;
    void TakeSettings(const Settings& settings);

    // How an inset's world is placed in the list's, and what it had set outside.
    struct Inset {
        Rect view;
        float pixelSize;
        Matrix placing;
        Color tint;
        Matrix outerTransform;
        Color outerTint;
    };

    // Of the list's own world, also within an inset.
    Rect m_view;
    float m_pixelSize;
    // As they apply to what is added, which within an inset is after it has placed it.
    Matrix m_transform;
    Color m_tint{1, 1, 1, 1};
    // Within an inset, as they were set.
    Matrix m_insetTransform;
    Color m_insetTint{1, 1, 1, 1};
    std::vector<Inset> m_insets;
    std::array<uint8_t, 4> m_color2{0, 0, 0, 0};
    State m_state;
    bool m_drawsOutsideMask = false;
    // The last material that was asked whether it draws outside the masks, and its answer; materials do not change
    // while a list is painted.
    const Material* m_maskMaterial = nullptr;
    bool m_maskMaterialDrawsOutside = false;
    std::vector<std::optional<Rect>> m_outerClips;
    // In the world, bottom then top.
    std::optional<std::pair<float, float>> m_shownRows;
    std::span<const Rect> m_hidingBoxes;
    size_t m_partedSlices = 0;
    // Where each open mask's shape lies among the vertices.
    std::vector<std::pair<size_t, size_t>> m_masks;

    std::vector<Vertex> m_vertices;
    std::vector<VertexExtras> m_extras;
    std::vector<uint32_t> m_indices;
    std::vector<Batch> m_batches;
};
