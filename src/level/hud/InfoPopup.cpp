#include "level/hud/InfoPopup.h"

#include "level/flow/GameManager.h"
#include "level/hud/TutorialPopup.h"
#include "ui/inlevel/PopupManager.h"

#include "engine/render/Sprite.h"

void ShowInfoPopup(Ref<GameManager> gameManager, Ref<Sprite> image, const std::string& descriptionKey) {
    // A tutorial's banner is drawn over the level's popups, so it would lie across this one's title: it is put away
    // while the hint is read, and comes back as it stood.
    const Ref<TutorialSimplePopup> banner = PopupManager::GetPopup<TutorialSimplePopup>();
    if (banner) banner->SetCovered(true);
    PopupManager::Open<TutorialPopup>({gameManager, [gameManager, banner] {
                                           if (banner) banner->SetCovered(false);
                                           gameManager->ResumeGame();
                                       }});
    PopupManager::GetPopup<TutorialPopup>()->SetInfo(image, descriptionKey);
    gameManager->PauseGame();
}
