#include "level/hud/InfoPopup.h"

#include "level/flow/GameManager.h"
#include "level/hud/TutorialPopup.h"
#include "ui/inlevel/PopupManager.h"

#include "engine/render/Sprite.h"

void ShowInfoPopup(Ref<GameManager> gameManager, Ref<Sprite> image, const std::string& descriptionKey) {
    if (!gameManager->CanPause()) return;
    PopupManager::Open<TutorialPopup>({gameManager, &GameManager::ResumeGame});
    PopupManager::GetPopup<TutorialPopup>()->SetInfo(image, descriptionKey);
    gameManager->PauseGame();
}
