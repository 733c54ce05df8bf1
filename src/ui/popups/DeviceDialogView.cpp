/*
 * Rebuilds the dialog from templates whenever the device reports a change, and gives the index of
 * the pressed button back to the device. The device owns the open dialog; the view keeps only the
 * copy on screen and whether it is set aside. A link goes to the device first, then to a page in
 * the game, and last to a notice in the dialog that shows the address.
 */
#include "ui/popups/DeviceDialogView.h"

#include "engine/base/Format.h"
#include "engine/device/DesktopDevice.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Label.h"
#include "ui/popups/generic/PagePopup.h"

namespace {

// An empty text hides the root itself and not just its label, so a dialog without a title shows no
// Title object.
void SetCaption(const Transform& root, const std::string& text) {
    root.GetComponentInChildren<Label>()->SetText(text);
    root.GetSceneObject()->SetActive(!text.empty());
}

Ref<Button> AddChoice(const Ref<Button>& original, Transform* parent, std::string name, const std::string& text) {
    const Ref<Button> button = Instantiate(original, parent);
    button->GetSceneObject()->SetName(std::move(name));
    SetCaption(*button->GetTransform(), text);
    return button;
}

} // namespace

DESCRIBE(DeviceDialogView) {
    FIELDS(m_dialogTemplate, m_firstButtonTemplate, m_buttonTemplate, m_linkTemplate, m_font);
}

void DeviceDialogView::AnswerBack() {
    const DeviceDialog* dialog = DesktopDevice::Current().OpenDialog();
    if (dialog && dialog->buttons.size() > 1) {
        // Answers are indices from zero: with three buttons the back key answers 2.
        DesktopDevice::Current().AnswerDialog(static_cast<int>(dialog->buttons.size()) - 1);
    }
}

void DeviceDialogView::OnStart() {
    DesktopDevice::Current().DialogChanged.Add(this, &DeviceDialogView::Refresh);
    // A dialog may have been opened before this view started listening.
    Refresh();
}

void DeviceDialogView::Refresh() {
    DestroyNow(m_shown);
    const DeviceDialog* dialog = DesktopDevice::Current().OpenDialog();
    if (!dialog) {
        return;
    }
    m_shown = Instantiate(m_dialogTemplate.Get(), GetTransform());
    // A dialog that changes while a page is being read stays hidden until the page is closed.
    m_shown->SetActive(!m_setAside);
    // The template must have these children by name: Panel, in it Title, Message, Links, Buttons
    // and NotOpened, and in the last Message and Address. They are used without a check.
    const Ref<Transform> panel = m_shown->GetTransform()->Find("Panel");
    SetCaption(*panel->Find("Title"), dialog->title);
    SetCaption(*panel->Find("Message"), dialog->message);
    AddLinks(*dialog, panel->Find("Links"));
    AddButtons(*dialog, panel->Find("Buttons"));
    // Comes after the links and buttons are made, so that their labels get the font too.
    for (const Ref<Label>& label : m_shown->GetComponentsInChildren<Label>()) {
        label->SetFont(m_font);
    }
}

void DeviceDialogView::AddButtons(const DeviceDialog& dialog, Transform* row) const {
    for (int index = 0; index < std::ssize(dialog.buttons); ++index) {
        const Ref<Button>& original = index == 0 ? m_firstButtonTemplate : m_buttonTemplate;
        AddChoice(original, row, Format("Button{0}", index), dialog.buttons[index])->OnClick().Add(this, [index] {
            DesktopDevice::Current().AnswerDialog(index);
        });
    }
}

void DeviceDialogView::AddLinks(const DeviceDialog& dialog, Transform* column) {
    column->GetSceneObject()->SetActive(!dialog.links.empty());
    for (int index = 0; index < std::ssize(dialog.links); ++index) {
        // The handler keeps copies, because the dialog belongs to the device and may have changed
        // or gone by the time the link is tapped.
        const auto open = [this, link = dialog.links[index], onOpened = dialog.onLinkOpened,
                           notOpened = dialog.linkNotOpened] {
            const std::string& url = link.url;
            if (!DesktopDevice::Current().OpenUrl(url)) {
                // The callback is told only of addresses that the device opened, not of pages read
                // in the game.
                ShowPageOrWhereItIs(link.label, notOpened, url);
            } else if (onOpened) {
                onOpened(url);
            }
        };
        AddChoice(m_linkTemplate, column, Format("Link{0}", index), dialog.links[index].label)
            ->OnClick()
            .Add(this, open);
    }
}

// Without a browser to hand a link to, the page is fetched and read in the game: the dialog steps aside for it and
// comes back when it is closed. A page that cannot be fetched either, the dialog says where it is to be read.
void DeviceDialogView::ShowPageOrWhereItIs(const std::string& title, const std::string& message,
                                           const std::string& url) {
    const auto setAside = [this](const Ref<PagePopup>& page) {
        // The game's own fonts may not be loaded yet, as before the first launch's terms are accepted.
        for (const Ref<Label>& label : page->GetComponentsInChildren<Label>()) {
            label->SetFont(m_font);
        }
        m_setAside = true;
        if (m_shown) m_shown->SetActive(false);
        // m_shown is looked up when the page closes, since Refresh may have replaced or removed
        // the dialog in the meantime.
        page->OnCloseAsObservable().Subscribe(this, [this] {
            m_setAside = false;
            if (m_shown) m_shown->SetActive(true);
        });
    };
    PagePopup::Open(title, url, this, setAside, [this, message, url] {
        // The dialog may have been answered while the page was being fetched, and ShowNotOpened
        // uses m_shown without a check.
        if (m_shown) ShowNotOpened(message, url);
    });
}

// The dialog says where the page is to be read, as a popup would.
void DeviceDialogView::ShowNotOpened(const std::string& message, const std::string& url) const {
    const Ref<Transform> notOpened = m_shown->GetTransform()->Find("Panel/NotOpened");
    SetCaption(*notOpened->Find("Message"), message);
    notOpened->Find("Address")->GetComponent<Label>()->SetText(url);
    // The notice lasts until the next Refresh, which makes a new copy from the template.
    notOpened->GetSceneObject()->SetActive(true);
}
