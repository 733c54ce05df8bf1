#pragma once

#include "engine/base/Ref.h"

#include <string>

class GameManager;
class Sprite;

// Explains a bird or a goal in the tutorial's popup, and holds the level while that is open.
void ShowInfoPopup(Ref<GameManager> gameManager, Ref<Sprite> image, const std::string& descriptionKey);
