/*
 * Picks the sprite once, at the start; without a manager the image keeps the one it has.
 */
#include "level/results/winstreak/ImageAbTest.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "level/results/winstreak/IWinStreakManager.h"

DESCRIBE(ImageAbTest) {
    FIELDS(m_sprites);
    INJECTS(m_winStreakManager);
}

void ImageAbTest::OnStart() {
    if (m_winStreakManager) {
        GetComponent<Image>()->SetSprite(m_sprites.at(m_winStreakManager->ShowsStages() ? 0 : 1));
    }
}
