#pragma once

#include "engine/scene/Asset.h"

#include <string>

// A text that the game parses itself: a .txt, .xml or plain .json file, or a locale's table.
class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::string text) : Asset(std::move(name)), m_text(std::move(text)) {}

    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};
