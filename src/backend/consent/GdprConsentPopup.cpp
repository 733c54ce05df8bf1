/*
 * Fills the consent question from the sections of a backend consent, wires its four buttons and
 * closes the popup once there is an answer. An answer can come by two roads: the accept and
 * decline buttons call their delegates directly, while one given on a page arrives as a
 * GdprConsentUpdated event. Setup has to run first, because it stores the delegate that the second
 * road calls.
 */
#include "backend/consent/GdprConsentPopup.h"

#include <memory>

#include "backend/kit/Browser.h"
#include "core/events/EventManager.h"
#include "core/events/records/BackendEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "ui/popups/generic/PageNotOpenedPopup.h"
#include "ui/popups/generic/PagePopup.h"

DESCRIBE(GdprConsentPopup) {
    FIELDS(m_titleText, m_bodyText, m_acceptText, m_declineText, m_optionsText, m_privacyText, m_acceptButton,
           m_declineButton, m_optionsButton, m_privacyButton);
}

void GdprConsentPopup::Setup(const Consent& consent, Delegate<> onAccept, Delegate<> onDecline,
                             Delegate<> onRespondedFromOptions) {
    // A section that the consent lacks leaves its label empty, and the null returned for it lets
    // the lines below hide the matching button.
    const auto fill = [&consent](Label& label, const char* id) {
        const Skerry::Consents::Section* section = consent.FindSection(id);
        label.SetText(section ? section->Text : "");
        return section;
    };
    fill(*m_titleText, "title");
    fill(*m_bodyText, "body");
    fill(*m_declineText, "button-decline");
    // Accept is hidden when its section is missing. Decline has no such check, so the question
    // keeps a way to be answered, which matters because the back button does nothing.
    m_acceptButton->GetSceneObject()->SetActive(fill(*m_acceptText, "button-accept") != nullptr);
    SetupLink(*m_optionsButton, fill(*m_optionsText, "button-options"), m_optionsViewed);
    SetupLink(*m_privacyButton, fill(*m_privacyText, "button-privacy"), m_privacyViewed);
    SetupAnswer(*m_acceptButton, std::move(onAccept));
    SetupAnswer(*m_declineButton, std::move(onDecline));

    m_onRespondedFromOptions = std::move(onRespondedFromOptions);
    EventManager::Connect<GdprConsentUpdated>(
        this, [this](const GdprConsentUpdated& event) { HandleAnswerFromOptions(event.Answer); });
}

// The delegate runs before Close, so the caller hears the answer while the popup is still open.
void GdprConsentPopup::SetupAnswer(Button& button, Delegate<> onAnswer) {
    button.Clicks().Subscribe(this, [this, onAnswer] {
        onAnswer();
        Close();
    });
}

// The player may answer on the page, so the consents are asked for again when it closes.
void GdprConsentPopup::SetupLink(Button& button, const Skerry::Consents::Section* section, bool& viewed) {
    // Copied out because a click comes long after Setup, when the consent that the section belongs
    // to may be gone.
    const std::string url = section ? section->Url : "";
    const std::string title = section ? section->Text : "";
    button.GetSceneObject()->SetActive(!url.empty());
    // Holding viewed by reference works because Setup passes members of this popup, and the
    // subscription is made for the same popup.
    button.Clicks().Subscribe(this, [url, title, &viewed] {
        viewed = true;
        // A page that is hidden without having been shown could not be opened.
        auto shown = std::make_shared<bool>(false);
        // The callback belongs to the run and not to the popup, so it captures copies and the
        // shared flag but never this. Both of its calls, on showing and on hiding, must see the
        // same flag.
        Skerry::Browser::Open(url, {Owner::Run(), [url, title, shown](Skerry::Browser::State state) {
                                        if (state == Skerry::Browser::State::Shown) {
                                            *shown = true;
                                        } else if (*shown) {
                                            EventManager::Send(RequestConsentsUpdate());
                                        } else {
                                            ShowPageOrWhereItIs(title, url);
                                        }
                                    }});
    });
}

void GdprConsentPopup::HandleAnswerFromOptions(ConsentAnswer answer) {
    // An answer that arrives while the popup is closing is ignored, so a click that has already
    // been reported is not followed by a second report.
    if (IsClosing() || (answer != ConsentAnswer::Yes && answer != ConsentAnswer::No)) return;
    m_onRespondedFromOptions();
    Close();
}

// Without a browser, the page is fetched and read in the game, over the question; a page that cannot be fetched
// either, the player is told where it is.
void GdprConsentPopup::ShowPageOrWhereItIs(const std::string& title, const std::string& url) {
    PagePopup::Open(title, url, Owner::Run(), {}, [url] { PageNotOpenedPopup::ShowFor(url); });
}
