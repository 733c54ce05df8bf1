#pragma once

#include <string>

#include "engine/async/Observable.h"
#include "engine/base/Ref.h"

class Font;

namespace ShowableText {

// What a player typed without what no font can show, emoji among it (see `StringUtils::FilterString`), once the fonts
// that its letters need have come: a letter that the language being shown has no font for is kept, however long its
// font takes to load. At once when the text needs no other font.
Observable<std::string> Of(std::string text, Ref<Font> font);

} // namespace ShowableText
