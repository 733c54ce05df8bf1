#pragma once

#include <string>
#include <string_view>

// What players write for one another: nicks, team names and descriptions, chat. Each is shown to others, so none may
// hold a character that draws nothing or that turns the letters around it: controls, the marks and overrides of writing
// direction, line and paragraph separators, zero-width spaces and joiners, fillers that are drawn blank. Letters,
// digits, spaces, punctuation and emoji of any language are kept, and so is the joiner between two emoji.
namespace PlayerText {

// A character that no player's text may hold, wherever it stands.
bool IsHidden(char32_t codePoint);
// Valid UTF-8 that holds no hidden character (the joiner only between two emoji).
bool IsFitToShow(std::string_view text);
// Whether the text draws at least one character that is neither a space nor a selector.
bool ShowsAnything(std::string_view text);

// Whether it sets or ends a writing direction of its own: an embedding, an override, an isolate or a mark.
bool IsDirectionControl(char32_t codePoint);

} // namespace PlayerText
