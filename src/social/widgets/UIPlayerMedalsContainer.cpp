/*
 * Shows gold, silver and bronze counts, each in its own group, from a provider or from medals
 * passed to UpdateWithContent. Both ways go through Show, which returns false when it has drawn
 * nothing.
 */
#include "social/widgets/UIPlayerMedalsContainer.h"

#include "engine/base/Format.h"
#include "engine/ui/text/Label.h"

DESCRIBE(UIPlayerMedalsContainer) {
    FIELDS(GoldMedalContainer, SilverMedalContainer, BronzeMedalContainer, m_showZero, m_goldMedalsAmount,
           m_silverMedalsAmount, m_bronzeMedalsAmount);
    OPTIONAL_FIELDS(m_selectedProvider);
}

void UIPlayerMedalsContainer::Subscribe() {
    Provider = GetProvider(m_selectedProvider ? m_selectedProvider.Get() : GetSceneObject());
    if (Provider) Follow();
}

void UIPlayerMedalsContainer::UpdateContent() {
    // With m_showZero set, missing medals leave the groups as they are, whereas UpdateWithContent
    // hides them.
    if (!Show(Provider->PlayerMedalContainer()) && !m_showZero) Hide();
}

void UIPlayerMedalsContainer::UpdateWithContent(const PlayerMedalContainer* medals) {
    if (!Show(medals)) Hide();
}

void UIPlayerMedalsContainer::Hide() const {
    // Its groups, not its own object: a row that is used again for a member with medals shows them.
    for (const Ref<SceneObject>& group : {GoldMedalContainer, SilverMedalContainer, BronzeMedalContainer}) {
        group->SetActive(false);
    }
}

// Without m_showZero, 3 gold, 0 silver and 12 bronze show "03" and "12" with the silver group off,
// and a total of 0 is refused. With it, all three groups show, zeros as "00".
bool UIPlayerMedalsContainer::Show(const PlayerMedalContainer* medals) {
    if (!medals || (medals->GetTotalMedalCount() == 0 && !m_showZero)) return false;
    const auto group = [this](const Ref<SceneObject>& container, const Ref<Label>& amount, int count) {
        container->SetActive(count >= 1 || m_showZero);
        amount->SetText(Format("{0:D2}", count));
    };
    group(GoldMedalContainer, m_goldMedalsAmount, medals->GoldMedals());
    group(SilverMedalContainer, m_silverMedalsAmount, medals->SilverMedals());
    group(BronzeMedalContainer, m_bronzeMedalsAmount, medals->BronzeMedals());
    return true;
}
