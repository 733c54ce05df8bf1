/*
 * Colours the chosen tab, rewires the clicks of all the buttons and then signals the new index.
 */
#include "social/messages/Tabs.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

DESCRIBE(Tabs) {
    FIELDS(m_buttons, m_active, m_inactive);
}

void Tabs::SetButtons(int index) {
    for (int each = 0; each < static_cast<int>(m_buttons.size()); ++each) {
        const Ref<Button>& button = m_buttons[static_cast<std::size_t>(each)];
        if (const Ref<Image> image = button->GetComponent<Image>())
            image->SetColor(each == index ? m_active : m_inactive);
        // Cleared on each change, so handlers don't pile up; the chosen tab gets none, and tapping
        // it again signals nothing.
        button->OnClick().ClearListeners();
        if (each != index) button->OnClick().Add(this, [this, each] { SetButtons(each); });
    }
    RaiseTabChange(index);
}
