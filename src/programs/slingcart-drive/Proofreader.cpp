#include "programs/slingcart-drive/Proofreader.h"

#include "content/localization/GameLocalizer.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "engine/ui/text/CharacterClass.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Label.h"
#include "programs/slingcart-drive/Finger.h"
#include "ui/localization/labels/ILocalizedElement.h"

namespace {

// In interface units; the smallest style has 24.
constexpr float SmallestReadableSize = 20;
// How much of a glyph's box its ink fills, from the baseline up.
constexpr float InkHeight = 0.73f;

// Where each of its glyphs is on the screen.
std::vector<Rect> InkOf(const Label& label) {
    std::vector<Rect> boxes = label.GlyphBoxes();
    for (Rect& box : boxes) {
        const Vector2 corner = label.GetRect()->LocalToScreen(box.Min());
        box = Rect::FromCenter(corner, {}).Including(label.GetRect()->LocalToScreen(box.PointAt({1, InkHeight})));
    }
    return boxes;
}

bool LooksLikeATextId(const std::string& text) {
    const std::size_t slash = text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_");
    return slash > 1 && slash != text.npos && text[slash] == '/';
}

bool CanBeDrawn(const Label& label) {
    return std::ranges::all_of(Utf8::Decode(label.ShownText()), [&](char32_t character) {
        return CharacterClass::IsNonPrinting(character) || label.GetFont()->HasCharacter(character);
    });
}

bool IsTranslated(const Label& label) {
    const Ref<ILocalizedElement> localized = label.GetComponent<ILocalizedElement>();
    return !localized || std::ranges::all_of(localized->Keys(), [](const std::string& key) {
        return key.empty() || UI::Localizer::HasLocalization(key);
    });
}

// What scrolls is meant to pass the edge.
bool IsCutByTheScreen(const Label& label) {
    if (label.GetComponentInParent<ScrollView>() || label.GetComponentInParent<Mask>()) return false;
    const Rect screen = Rect::FromMinMax({}, Vector2(Screen::Size()));
    const std::vector<Rect> ink = InkOf(label);
    const auto isInside = [&](const Rect& box) { return screen.Contains(box.Min()) && screen.Contains(box.Max()); };
    return std::ranges::any_of(ink, isInside) && !std::ranges::all_of(ink, isInside);
}

// Empty when there is none.
std::string_view FlawOf(const Label& label) {
    const std::string text = label.ShownText();
    if (text.find_first_of("{}<>") != text.npos) return "holds a placeholder or a tag";
    if (LooksLikeATextId(text)) return "is a text id";
    if (!IsTranslated(label)) return "is missing from the language's table";
    if (text.empty()) return {};
    if (!CanBeDrawn(label)) return "has letters that no font has";
    if (!label.Fits()) return "does not fit";
    if (label.ShownFontSize() < std::min(label.FontSize(), SmallestReadableSize)) return "has shrunk too far";
    if (IsCutByTheScreen(label)) return "is cut by the screen's edge";
    return {};
}

// Without the glyphs that a scroll view's window or a mask above the label leaves out, such as the lines of a page
// scrolled past its window.
std::vector<Rect> SeenInkOf(const Label& label) {
    std::vector<Rect> ink = InkOf(label);
    const auto keepWithin = [&](const SceneObject& window) {
        const Rect seen = RectTransform::Of(&window)->ScreenRect();
        std::erase_if(ink, [&](const Rect& box) { return !seen.Overlaps(box); });
    };
    if (const Ref<ScrollView> scroll = label.GetComponentInParent<ScrollView>(); scroll && scroll->Viewport()) {
        keepWithin(*scroll->Viewport()->GetSceneObject());
    }
    if (const Ref<Mask> mask = label.GetComponentInParent<Mask>(); mask && mask->IsEnabled()) {
        keepWithin(*mask->GetSceneObject());
    }
    return ink;
}

// A popup has a canvas of its own, and may cover whatever lies beneath it.
bool Collide(const Label& first, const Label& second) {
    if (Canvas::Above(&first) != Canvas::Above(&second)) return false;
    const std::vector<Rect> others = SeenInkOf(second);
    return std::ranges::any_of(SeenInkOf(first), [&](const Rect& box) {
        return std::ranges::any_of(others, [&](const Rect& other) { return box.Overlaps(other); });
    });
}

bool Hides(const Image& image, const Label& label) {
    const Rect cover = image.GetRect()->ScreenRect();
    return image.IsEnabled() && image.Alpha() >= 1 &&
           std::ranges::all_of(InkOf(label), [&](const Rect& box) { return cover.Contains(box.Center()); });
}

// What of a button can be seen: within the scroll view's window or the mask above it.
Rect SeenRectOf(const Button& button) {
    Rect rect = button.GetRect()->ScreenRect();
    if (const Ref<ScrollView> scroll = button.GetComponentInParent<ScrollView>(); scroll && scroll->Viewport()) {
        rect = rect.Intersection(RectTransform::Of(scroll->Viewport()->GetSceneObject())->ScreenRect());
    }
    if (const Ref<Mask> mask = button.GetComponentInParent<Mask>(); mask && mask->IsEnabled()) {
        rect = rect.Intersection(RectTransform::Of(mask->GetSceneObject())->ScreenRect());
    }
    return rect;
}

bool IsWithin(const Transform& inner, const Transform& outer) {
    for (const Transform* above = &inner; above; above = above->Parent()) {
        if (above == &outer) return true;
    }
    return false;
}

bool IsSeen(const Button& button) {
    const Ref<Image> image = button.GetComponent<Image>();
    return image && image->IsEnabled() && image->Alpha() > 0;
}

// A button drawn over part of another that shows, as an arrow over a card's price: a tap there may be meant for either.
// One that holds the other, such as a card and its own button or a backdrop that closes its popup, or lies wholly over
// it, is laid out so, and so is one over a bare area that takes taps.
bool LiesPartlyOver(const Button& later, const Button& earlier) {
    if (!later.IsInteractable() || !earlier.IsInteractable() || !IsSeen(earlier) ||
        Canvas::Above(&later) != Canvas::Above(&earlier)) {
        return false;
    }
    if (IsWithin(*later.GetTransform(), *earlier.GetTransform()) ||
        IsWithin(*earlier.GetTransform(), *later.GetTransform())) {
        return false;
    }
    const Rect top = SeenRectOf(later), beneath = SeenRectOf(earlier);
    const Rect shared = top.Intersection(beneath);
    // A pixel or two where two rounded buttons meet is no overlap.
    constexpr float Slack = 4;
    if (shared.width <= Slack || shared.height <= Slack) return false;
    const auto holds = [](const Rect& outer, const Rect& inner) {
        return outer.Contains(inner.Min()) && outer.Contains(inner.Max() - Vector2(0.01f));
    };
    return !holds(top, beneath) && !holds(beneath, top);
}

// A panel drawn over the middle of a button hides it, as a popup's page hides the list beneath it; a button's own
// pictures are part of it.
bool Hides(const Image& image, const Button& button) {
    return image.IsEnabled() && image.Alpha() >= 1 && Canvas::Above(&image) == Canvas::Above(&button) &&
           !IsWithin(*image.GetTransform(), *button.GetTransform()) &&
           image.GetRect()->ScreenRect().Contains(SeenRectOf(button).Center());
}

std::string Quote(const Label& label) {
    return Format("{0} \"{1}\"", label.GetSceneObject()->Path(), label.ShownText());
}

} // namespace

std::vector<std::string> Proofreader::FindFlaws() {
    Layout::Flush();
    std::vector<std::string> flaws;
    std::vector<Ref<Label>> read;
    std::vector<Ref<Button>> buttons;
    for (const Ref<SceneObject>& object : Finger::AllShown()) {
        if (const Ref<Button> button = object->GetComponent<Button>(); button && button->IsEnabled()) {
            for (const Ref<Button>& earlier : buttons) {
                if (LiesPartlyOver(*button, *earlier))
                    flaws.push_back(Format("Flaw: the button {0} lies over part of {1}", object->Path(),
                                           earlier->GetSceneObject()->Path()));
            }
            buttons.push_back(button);
        }
        if (const Ref<Image> image = object->GetComponent<Image>()) {
            std::erase_if(read, [&](const Ref<Label>& earlier) { return Hides(*image, *earlier); });
            std::erase_if(buttons, [&](const Ref<Button>& earlier) { return Hides(*image, *earlier); });
        }
        const Ref<Label> label = object->GetComponent<Label>();
        if (!label || !label->IsEnabled() || label->Alpha() <= 0) continue;

        if (const std::string_view flaw = FlawOf(*label); !flaw.empty()) {
            flaws.push_back(Format("Flaw: {0} {1}", Quote(*label), flaw));
        }
        for (const Ref<Label>& earlier : read) {
            if (Collide(*label, *earlier))
                flaws.push_back(Format("Flaw: {0} lies over {1}", Quote(*label), Quote(*earlier)));
        }
        read.push_back(label);
    }
    return flaws;
}
