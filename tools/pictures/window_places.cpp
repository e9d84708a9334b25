// Prints as shell assignments where tools/make-screenshots clicks and crops, taken from the
// window descriptions, in pixels at 100 % (the script scales them):
//   about_left, about_top, about_width, about_height   the About window on the screen
//   button_x, button_y     the centre of "Über dieses Programm" in the main window's client area
//   button_from_bottom     that centre's distance from the client area's bottom edge
//   source_x, source_y     a point in the source list's edit field, a quarter in from its left
//   target_x, target_y     the same in the target list's
//   input_x, input_y       the centre of the input box
//   convert_x, convert_y   the centre of "Umwandeln in"
//   homepage_x, homepage_y the centre of the homepage link in the About window
#include "form1_description.h"
#include "twips.h"
#include "uberf_description.h"

#include <cstdio>

int main() {
    using namespace tavrin;
    const TwipsPoint about = *uberf::window.place;
    const TwipsSize aboutSize = uberf::window.clientSize;
    const TwipsRect button = control(form1::window, "Command1").place;
    const int buttonX = pixelsFromTwips(button.left) + pixelsFromTwips(button.width) / 2;
    const int buttonY = pixelsFromTwips(button.top) + pixelsFromTwips(button.height) / 2;
    std::printf("about_left=%d\nabout_top=%d\nabout_width=%d\nabout_height=%d\n",
                pixelsFromTwips(about.left), pixelsFromTwips(about.top),
                pixelsFromTwips(aboutSize.width), pixelsFromTwips(aboutSize.height));
    std::printf("button_x=%d\nbutton_y=%d\nbutton_from_bottom=%d\n", buttonX, buttonY,
                pixelsFromTwips(form1::window.clientSize.height) - buttonY);
    const auto print = [](const char* name, const char* control, int quarters) {
        const TwipsRect place = tavrin::control(form1::window, control).place;
        std::printf("%s_x=%d\n%s_y=%d\n", name,
                    pixelsFromTwips(place.left) + pixelsFromTwips(place.width) * quarters / 4, name,
                    pixelsFromTwips(place.top) + pixelsFromTwips(place.height) / 2);
    };
    print("source", "Combo1", 1);
    print("target", "Combo2", 1);
    print("input", "Text1", 2);
    print("convert", "Label1", 2);
    const TwipsRect homepage = control(uberf::window, "Label9").place;
    std::printf("homepage_x=%d\nhomepage_y=%d\n",
                pixelsFromTwips(homepage.left) + pixelsFromTwips(homepage.width) / 2,
                pixelsFromTwips(homepage.top) + pixelsFromTwips(homepage.height) / 2);
}
