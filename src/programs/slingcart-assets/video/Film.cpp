/*
 * Turns a video's JSON into layers with animated tracks, and paints any one of its frames with
 * cairo. The constructor does the parsing, PNG decoding and cutting out, so bad keys and colours
 * throw there and painting only reads what it left. A frame depends on nothing but its number, so
 * frames can be painted in any order. Painting sets up the step from stage to pixels once, and
 * each layer adds its own movement on top of it, later layers covering earlier ones.
 */
#include "programs/slingcart-assets/video/Film.h"

#include "engine/assets/AssetError.h"
#include "engine/base/Math.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr float StageHeight = 1080;
constexpr Vector2Int DefaultSize{960, 540};
constexpr int DefaultFramesPerSecond = 24;

using Surface = std::shared_ptr<cairo_surface_t>;

Surface Owned(cairo_surface_t* surface) {
    return {surface, cairo_surface_destroy};
}

// Missing entries stay 0 and those past the fourth are ignored: [3, 4] gives (3, 4, 0, 0).
Vector4 NumbersOf(const Json& list) {
    Vector4 numbers(0);
    for (int i = 0; i < std::min(static_cast<int>(list.Size()), 4); ++i)
        numbers[i] = list[i].AsFloat();
    return numbers;
}

// Optional keys that are absent quietly take a fallback, so without this check a misspelt one
// would go unnoticed.
void RequireKnownKeys(const Json& json, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : json.Members()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) throw AssetError("unknown key \"" + key + "\"");
    }
}

// A number, or [seconds, value] keys between which it eases.
Curve TrackOf(const Json& json, float fallback) {
    if (!json.IsArray()) return Curve::Constant(json.IsNull() ? fallback : json.AsFloat());
    std::vector<Keyframe> keys;
    for (const Json& key : json.Items())
        keys.push_back({key[0].AsFloat(), key[1].AsFloat()});
    return Curve(std::move(keys));
}

// Cairo wants exactly the length it asks for, so a shorter rest is an error and not a partial
// read. The view is moved on in place, which is how the next call knows where to continue.
cairo_status_t ReadFromView(void* view, unsigned char* into, unsigned length) {
    std::string_view& rest = *static_cast<std::string_view*>(view);
    if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(into, rest.data(), length);
    rest.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
}

Surface CutOut(const Film::Art& art) {
    std::string_view png = art.page;
    const Surface page = Owned(cairo_image_surface_create_from_png_stream(ReadFromView, &png));
    const Vector4 region = NumbersOf(art.layout["region"]);
    Surface picture = Owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(region.z), int(region.w)));
    cairo_t* canvas = cairo_create(picture.get());
    // Shifting the page by minus the region's corner brings that corner to the picture's origin. A
    // region of [100, 40, 64, 32] gives a 64 x 32 picture whose first pixel is the page's (100,
    // 40). As a surface of its own, it keeps bilinear filtering from drawing in neighbours on the
    // page.
    cairo_set_source_surface(canvas, page.get(), -region.x, -region.y);
    cairo_paint(canvas);
    cairo_destroy(canvas);
    return picture;
}

} // namespace

struct Film::Layer {
    Layer(const Json& json, const Art& art)
        : picture(CutOut(art)),
          x(TrackOf(json["x"], 0)),
          y(TrackOf(json["y"], 0)),
          rotation(TrackOf(json["rotation"], 0)),
          scale(TrackOf(json["scale"], 1)),
          alpha(TrackOf(json["alpha"], 1)) {
        RequireKnownKeys(json, {"sprite", "x", "y", "rotation", "scale", "alpha"});
        const Vector2 pivot = Vector2(NumbersOf(art.layout["pivot"])) * Vector2(NumbersOf(art.layout["size"]));
        const Vector4 content = NumbersOf(art.layout["content"]);
        const Vector4 region = NumbersOf(art.layout["region"]);
        // The picture's top left corner as seen from the pivot, in art units with y up. With size
        // [100, 80], pivot [0.5, 0.5] and content [10, 20, 60, 30], the pivot is at (50, 40) and
        // the corner at (10, 50) - (50, 40) = (-40, 10).
        topLeft = Vector2(content.x, content.y + content.w) - pivot;
        artPerPixel = Vector2(content.z / region.z, content.w / region.w);
    }

    void Paint(cairo_t* canvas, float time) const {
        const float size = scale.Evaluate(time);
        const float opacity = alpha.Evaluate(time);
        // A scale of zero cannot be inverted, and cairo would then keep the canvas in an error
        // state, which would lose the layers that follow as well.
        if (Math::Approximately(size, 0) || opacity <= 0) return;
        cairo_save(canvas);
        // Cairo applies the latest transform first. A pixel is thus turned into art units, offset
        // from the pivot, scaled, rotated and only then moved, so the sprite grows and turns about
        // its pivot. With y up, a positive angle turns it anticlockwise.
        cairo_translate(canvas, x.Evaluate(time), y.Evaluate(time));
        cairo_rotate(canvas, rotation.Evaluate(time) * Math::DegToRad);
        cairo_scale(canvas, size, size);
        cairo_translate(canvas, topLeft.x, topLeft.y);
        // Picture rows run downwards while the stage's y runs up, so this second flip sets the
        // sprite upright again.
        cairo_scale(canvas, artPerPixel.x, -artPerPixel.y);
        // The source is fixed to the transform in force when it is set, so this must follow the
        // lines above. The filter belongs to that source and has to be set anew each time.
        cairo_set_source_surface(canvas, picture.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(canvas, opacity);
        cairo_restore(canvas);
    }

    Surface picture;
    Curve x, y, rotation, scale, alpha;
    Vector2 topLeft;
    Vector2 artPerPixel;
};

Film::Film(const Json& json, const std::function<Art(const std::string&)>& artOf)
    : m_size(json.Has("size") ? Vector2Int(NumbersOf(json["size"])) : DefaultSize),
      m_framesPerSecond(json["fps"].IntOr(DefaultFramesPerSecond)),
      m_frameCount(Math::RoundToInt(json.At("seconds").AsFloat() * m_framesPerSecond)) {
    RequireKnownKeys(json, {"size", "fps", "seconds", "background", "layers"});
    const std::optional<Color> background = Color::Parse(json["background"].StringOr("#000"));
    if (!background) throw AssetError("the background is no colour");
    m_background = *background;
    for (const Json& layer : json["layers"].Items())
        m_layers.emplace_back(layer, artOf(layer.At("sprite").AsString()));
}

// Defined here because destroying the vector needs the whole of Layer, which the header only
// declares.
Film::~Film() = default;

void Film::Paint(int frame, std::span<uint32_t> pixels) const {
    // Cairo paints straight into the caller's memory, which must hold width times height words.
    // The background covers whatever an earlier frame left there.
    const Surface surface =
        Owned(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_RGB24,
                                                  m_size.x, m_size.y, m_size.x * sizeof(uint32_t)));
    cairo_t* canvas = cairo_create(surface.get());
    cairo_set_source_rgb(canvas, m_background.r, m_background.g, m_background.b);
    cairo_paint(canvas);
    cairo_translate(canvas, m_size.x / 2.0, m_size.y / 2.0);
    // The frame's height always spans the whole stage height, and its shape decides how much width
    // is seen. At 960 x 540 the scale is 0.5, so the stage point (0, 540) lands on pixel (480, 0),
    // the middle of the top edge.
    cairo_scale(canvas, m_size.y / StageHeight, -m_size.y / StageHeight);
    for (const Layer& layer : m_layers)
        layer.Paint(canvas, static_cast<float>(frame) / m_framesPerSecond);
    cairo_destroy(canvas);
    // Cairo may hold back drawing until this call, and the caller reads the memory directly.
    cairo_surface_flush(surface.get());
}
