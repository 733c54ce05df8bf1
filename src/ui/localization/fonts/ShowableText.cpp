/*
 * Waits for the fonts a text needs, then filters out what still cannot be shown.
 */
#include "ui/localization/fonts/ShowableText.h"

#include "core/util/text/StringUtils.h"
#include "engine/async/Streams.h"
#include "engine/ui/text/Font.h"
#include "ui/localization/Localizer.h"

Observable<std::string> ShowableText::Of(std::string text, Ref<Font> font) {
    const Ref<Kestrom::Localizer> localizer = Kestrom::Localizer::Instance();
    const Observable<bool> fetched = localizer ? localizer->EnsureFontAtlas(text) : Streams::Just(true);
    // The flag is ignored: the filter runs whether or not everything can be drawn.
    return fetched.Map(
        [text = std::move(text), font = std::move(font)](bool) { return StringUtils::FilterString(text, font.Get()); });
}
