#pragma once

class BiomeEditorTool;
class BiomeManager;
class CaptureMenu;
class ChaptersViewConfig;
class CoreLevel;
class GameDatabaseConfig;
class ShopSpriteMapping;

// What editing and capturing tools fall back on where nothing is injected. The game itself has none of them.
class GlobalGameReferenceManager {
public:
    // The capture settings; none is registered, so no capture setting is ever in force.
    static const ::CaptureMenu* CaptureMenu() { return nullptr; }
    static ::CoreLevel* CoreLevel() { return nullptr; }
    static GameDatabaseConfig* GameDatabase() { return nullptr; }
    static ::BiomeManager* BiomeManager() { return nullptr; }
    static ::BiomeEditorTool* BiomeEditorTool() { return nullptr; }
    static ::ShopSpriteMapping* ShopSpriteMapping() { return nullptr; }
    static ::ChaptersViewConfig* ChaptersViewConfig() { return nullptr; }
};
