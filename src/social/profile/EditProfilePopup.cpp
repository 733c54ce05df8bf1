/*
 * Lets the player edit a name and badge and sends both to the profile in one save. The input field
 * holds the raw text, and a watcher keeps a validated copy of it in m_cleanName, which decides
 * whether the save button can be pressed. A badge picked in the chooser lives only in the badge
 * widget until Save reads it from there.
 */
#include "social/profile/EditProfilePopup.h"

#include "backend/kit/Consents.h"
#include "backend/profile/BadgeSpriteMapping.h"
#include "backend/profile/FrameBadge.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/AudioEvents.h"
#include "core/util/text/StringUtils.h"
#include "economy/profile/PlayerProfile.h"
#include "ui/localization/fonts/ShowableText.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/UIExtensions.h"

#include "economy/profile/ChooseImagePopup.h"
#include "engine/async/Streams.h"
#include "engine/base/Utf8.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/text/Label.h"

DESCRIBE(EditProfilePopup) {
    FIELDS(m_profileBadge, m_profileName, m_profileNameInput, m_profileNameEditIcon, m_badgeSpriteMapping,
           m_saveButton);
    INJECTS(m_playerProfile);
    METHODS(EditName, EditPic, RandomiseName, ValidatePlayerName);
    STATE(m_cleanName);
}

void EditProfilePopup::Init(const ContentTable& content) {
    Super::Init(content);
    SetNameLabels(m_playerProfile->GetPlayerName());
    m_profileBadge->SetBadge(m_badgeSpriteMapping->GetPlayerBadge(m_playerProfile->GetPlayerAvatar()));
    m_profileBadge->onClick = {this, &EditProfilePopup::EditPic};

    m_profileNameInput->ValueChanged().Add(
        this, [this](const std::string& text) { UIExtensions::SetAlignement(m_profileName.Get(), text); });
    // Follows the field's text whatever changed it, so a random name is validated just like a
    // typed one.
    Streams::Watch([this] {
        return StringUtils::ValidateString(m_profileNameInput->Text());
    }).Subscribe(this, [this](const std::string& clean) {
        m_cleanName = clean;
        m_saveButton->SetInteractable(IsLongEnough(clean));
    });
    m_saveButton->OnClick().Add(this, [this] {
        // The length is tested again at the click, so the handler doesn't rely on the button's
        // state alone.
        if (IsLongEnough(m_cleanName)) Save(m_cleanName);
    });

    // This comes after the save wiring on purpose of order: a player who may not type can still
    // save a random name or a new badge.
    if (!IsEligibleForTextInput()) {
        m_profileNameInput->SetInteractable(false);
        m_profileNameEditIcon->SetActive(false);
        return;
    }
    // While the player types, the count of letters takes the pencil's place.
    m_profileNameInput->EditBegan().Add(this, [this] { m_profileNameEditIcon->SetActive(false); });
    m_profileNameInput->EditEnded().Add(this, [this](const std::string&) { m_profileNameEditIcon->SetActive(true); });
}

bool EditProfilePopup::IsEligibleForTextInput() const {
    return Skerry::Consents::IsFeatureEligible(Skerry::Consents::Fev::TextInput);
}

void EditProfilePopup::SetNameLabels(const std::string& name) {
    m_profileNameInput->SetText(name);
}

void EditProfilePopup::RandomiseName() {
    m_profileNameInput->SetText(m_playerProfile->GetRandomName());
    EventManager::Send(Event_UIAudio_Button("select"));
}

void EditProfilePopup::ValidatePlayerName() {
    const std::string typed = m_profileNameInput->Text();
    // The answer may come later, so the text asked about is captured and compared with what the
    // field holds by then.
    ShowableText::Of(typed, m_profileName->GetFont()).Subscribe(this, [this, typed](const std::string& shown) {
        // Unless the player has typed on meanwhile.
        if (m_profileNameInput->Text() == typed) m_profileNameInput->SetText(shown);
    });
}

// The grid of badges takes the profile's place; the profile comes back from what is stored, with the badge picked.
void EditProfilePopup::EditPic() {
    if (const Ref<ChooseImagePopup> chooser = PopupHost::Show<ChooseImagePopup>()) {
        chooser->Setup(
            &m_badgeSpriteMapping->AllPlayerBadges(),
            [](int id) {
                const Ref<EditProfilePopup> profile = PopupHost::Show<EditProfilePopup>();
                if (profile && id >= 0) {
                    profile->m_profileBadge->SetBadge(profile->m_badgeSpriteMapping->GetPlayerBadge(id));
                }
            },
            true);
    }
    Close();
}

// Counted in letters as a text field counts them, not in the bytes that a letter outside ASCII takes.
bool EditProfilePopup::IsLongEnough(const std::string& name) {
    // "é" takes two bytes but counts as one unit, so it is too short; "Zé" takes three bytes,
    // counts as two and passes.
    return Utf8::Utf16Length(name) >= static_cast<std::size_t>(MinPlayerNameLength);
}

// Checks the name, sends it and closes only on success; after a refusal the popup stays open with
// the player's input.
void EditProfilePopup::Save(const std::string& name) {
    EventManager::Send(Event_UIAudio_Button("select"));
    // Saved before the field's own cleaning has ended, the name is cleaned here in the same way.
    ShowableText::Of(name, m_profileName->GetFont()).Subscribe(this, [this](const std::string& shown) {
        const std::string clean = StringUtils::ValidateString(shown);
        // Cleaning can shorten the name, so the minimum is tested once more before anything is
        // sent.
        if (!IsLongEnough(clean)) return;
        const Badge* badge = m_profileBadge->CurrentBadge();
        // With no badge on show, the stored avatar is sent again, so saving a name doesn't change
        // the picture.
        m_playerProfile->UpdatePlayerProfile(clean, badge ? badge->id : m_playerProfile->GetPlayerAvatar(),
                                             {this, [this](bool success) {
                                                  if (!success) return;
                                                  EventManager::Send(SimpleEvent::PlayerProfileChanged);
                                                  Close();
                                              }});
    });
}
