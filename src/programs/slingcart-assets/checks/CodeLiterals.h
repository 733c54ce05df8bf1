#pragma once

#include <string>
#include <string_view>
#include <vector>

// A string literal in C++ code that names something authored.
struct NamingLiteral {
    // "text", "sound" or "sprite", as NameCheck knows them.
    std::string kind;
    std::string name;
    int line = 0;

    bool operator==(const NamingLiteral&) const = default;
};

// Finds the text ids, which are literals like "SHOP/processing", the audio events, which are the literals passed
// first to PostEvent, StopPlayingEvent or PlaySound or assigned to a name that ends in Sound, and the sprites that rich
// text asks for ("<sprite name=icon-coin>" names icon-coin, "<sprite index=16>" the set's 16). A literal that is added
// to something is only part of a name, and a line with the comment "unchecked" is passed over.
std::vector<NamingLiteral> FindNamingLiterals(std::string_view code);
