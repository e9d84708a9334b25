// Prints every character the windows and message box can show, once each, as a hex code point
// per line: what the package's font dependency must cover.
#include "about_settings.h"
#include "convert_request.h"
#include "form1_description.h"
#include "uberf_description.h"
#include "unit_catalogue.h"

#include <cstdio>
#include <set>
#include <string_view>

namespace {

// The code points of a UTF-8 text (the program's own, so it is well-formed).
void addCharacters(std::string_view text, std::set<char32_t>& characters) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int follow = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t code = follow ? lead & (0x3F >> follow) : lead;
        for (int k = 1; k <= follow && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (code >= 0x20) // the rights notice's line breaks are not drawn
            characters.insert(code);
        i += std::size_t(follow) + 1;
    }
}

} // namespace

int main() {
    using namespace tavrin;
    std::set<char32_t> characters;
    for (const WindowDescription& window : {form1::window, uberf::window}) {
        addCharacters(window.caption, characters);
        for (const ControlDescription& control : window.controls)
            addCharacters(control.text, characters);
    }
    addCharacters(form1::applicationTitle, characters);
    addCharacters(uberf::rightsNotice, characters);
    for (const UnitRow& row : unitTable)
        addCharacters(row.listText, characters);
    for (std::string_view message : categoryMessages)
        addCharacters(message, characters);
    for (std::string_view message :
         {invalidNumberMessage, numberTooLargeMessage, resultTooLargeMessage})
        addCharacters(message, characters);
    const AboutSettings settings = builtInAboutSettings();
    addCharacters(settings.authorName, characters);
    addCharacters(settings.homepageAddress, characters);

    for (const char32_t code : characters)
        std::printf("%x\n", unsigned(code));
    return 0;
}
