/*
 * Offers a waiting gift from the reward manager. CheckMessages looks whether there is one,
 * OpenMessage fetches it, and ShowGiftPopup reads its message as JSON to choose the popup and
 * texts, then claims it from the popup's callback. The completion is handed down this chain and
 * also runs on the paths that end without a popup, so a caller can continue from it.
 */
#include "social/gifts/MessageBadge.h"

#include "core/events/assets/GameEventPayloads.h"
#include "economy/gifts/GenericGiftPopup.h"
#include "economy/rewards/RewardManager.h"
#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(MessageBadge::LocalizedText) {
    FIELDS(lang, text);
}

DESCRIBE(MessageBadge::Messages) {
    FIELDS(messageType, title, body);
}

DESCRIBE(MessageBadge) {
    INJECTS(m_rewardManager);
    METHODS(CheckMessages);
}

namespace {

PerRun<Ref<MessageBadge>> s_current;

// The entry in the language, else the first; empty for none.
std::string TextFor(const std::vector<MessageBadge::LocalizedText>& texts, const std::string& language) {
    if (texts.empty()) return {};
    // With texts in en and de, a player whose language is fr gets the en text if it stands first.
    const auto found = std::ranges::find(texts, language, &MessageBadge::LocalizedText::lang);
    return (found == texts.end() ? texts.front() : *found).text;
}

Ref<GenericGiftPopup> ShowPopupOf(MessageBadge::MessageType type) {
    switch (type) {
        case MessageBadge::MessageType::Welcome: return PopupHost::Show<WelcomeGiftPopup>();
        case MessageBadge::MessageType::ServerError: return PopupHost::Show<ServerErrorGiftPopup>();
        case MessageBadge::MessageType::Generic: return PopupHost::Show<GenericGiftPopup>();
        // The update kinds end here, and the null makes ShowGiftPopup claim the gift at once.
        default: return nullptr;
    }
}

} // namespace

void MessageBadge::OnAwake() {
    *s_current = this;
}

Ref<MessageBadge> MessageBadge::Current() {
    return *s_current;
}

void MessageBadge::CheckMessages(Ref<CallbackData> data) {
    const Delegate<> onDone = data ? data->onCompleted : Delegate<>();
    if (!m_rewardManager->GetExistingRewardBundle(BundleSourceType::Gift)) return onDone();
    OpenMessage(onDone);
}

void MessageBadge::OpenMessage(Delegate<> onDone) {
    // Fetched again because this method can also be called without CheckMessages.
    const std::optional<InventoryItemBundle> gift = m_rewardManager->GetExistingRewardBundle(BundleSourceType::Gift);
    if (!gift) return onDone();
    ShowGiftPopup(*gift, onDone);
}

// A gift whose message is missing or cannot be read is offered in the plain gift popup, without texts, so that it
// never stands before the gifts behind it; a kind without a popup is claimed unseen.
void MessageBadge::ShowGiftPopup(const InventoryItemBundle& bundle, Delegate<> onDone) {
    const std::optional<Messages> messages =
        bundle.Message.empty() ? std::nullopt : TryFromJsonText<Messages>(bundle.Message);
    const Ref<GenericGiftPopup> popup =
        messages ? ShowPopupOf(messages->messageType) : PopupHost::Show<GenericGiftPopup>();
    if (popup && !bundle.Items.empty()) {
        if (messages) {
            const std::string& language = Kestrom::Localizer::Instance()->CurrentLocale();
            popup->SetMessage(TextFor(messages->title, language), TextFor(messages->body, language));
        }
        // The id is captured by value, because the bundle is only a reference, in OpenMessage to a
        // local that may be gone when the player answers. The claim comes before onDone, so that
        // whatever onDone starts runs after it.
        popup->Setup(RewardManager::CreateRewardFromBundle(bundle), {this, [this, id = bundle.Id, onDone] {
                                                                         m_rewardManager->ClaimReward(id);
                                                                         onDone();
                                                                     }});
        return;
    }
    m_rewardManager->ClaimReward(bundle.Id);
    onDone();
}
