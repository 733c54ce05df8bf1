#include "ui/widgets/UIExtensions.h"

#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/text/Label.h"
#include "support/EngineTest.h"

namespace {

using UIExtensionsTest = EngineTest;

// A name stands on the side from which its first letter with a direction reads, whatever letters follow; where lines
// read from the right, every name starts there.
TEST_F(UIExtensionsTest, ANameIsAlignedByItsFirstLetterThatHasADirection) {
    const Ref<Label> label = Spawn(R"({"rect": [400, 60], "Label": {}})")->GetComponent<Label>();
    const Ref<Label> rich = Spawn(R"({"rect": [400, 60], "RichText": {}})")->GetComponent<Label>();
    const auto side = [](const Ref<Label>& shown, const std::string& text) {
        UIExtensions::SetAlignement(shown.Get(), text);
        return shown->Alignment().x == Align::Right.x ? "right" : "left";
    };
    const std::pair<std::string, std::string> cases[] = {
        {"Wren", "left"},      {"Wren عصفور", "left"},    {"عصفور Wren", "right"},
        {"12 عصفور", "right"}, {"(عصفور) Wren", "right"}, {"12 345", "left"},
        {"", "left"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(side(label, text), expected) << text;
    }
    EXPECT_EQ(side(rich, "<b>عصفور</b> Wren"), std::string("right"));
    EXPECT_EQ(side(label, "<b>عصفور</b> Wren"), std::string("left"));

    RowLayout::SetRightToLeft(true);
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(side(label, text), std::string("right")) << text;
    }
    RowLayout::SetRightToLeft(false);
}

} // namespace
