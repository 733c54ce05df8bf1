/*
 * Gives the buttons of a shown popup labels and actions, then taps one by script and compares
 * which actions ran and in what order.
 */
#include <gtest/gtest.h>

#include "support/GameTest.h"
#include "tools/scenes/EditorGenericPopup.h"
#include "ui/popups/PopupHost.h"

namespace {

class EditorGenericPopupTest : public GameTest {};

TEST_F(EditorGenericPopupTest, OnlyTheButtonsGivenALabelShowAndATapRunsEveryActionGivenThenCloses) {
    Run("to-map");
    const Ref<EditorGenericPopup> popup = PopupHost::Show<EditorGenericPopup>();
    std::vector<std::string> ran;
    popup->EnableButton(2, "Second", [&] { ran.push_back("first action"); });
    // A second call for the same button replaces its label but adds its action. There is no button
    // 5, and that call changes nothing.
    popup->EnableButton(2, "Again", [&] { ran.push_back("second action"); });
    popup->EnableButton(5, "None", [&] { ran.push_back("a button that is not there"); });
    Run("seconds 1\nexpect-gone Button1\nexpect-gone Button3\nexpect-text Button2 Again\ntap Button2\n"
        "wait-gone EditorGenericPopup");
    EXPECT_EQ(ran, (std::vector<std::string>{"first action", "second action"}));
}

} // namespace
