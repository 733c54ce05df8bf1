#include "level/flow/GameManager.h"

struct GameManager::Machine {};

GameManager::GameManager() = default;
GameManager::~GameManager() = default;
