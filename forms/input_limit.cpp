/*
 * Builds the message from longestInput, so the number told follows the limit.
 */
#include "input_limit.h"

namespace tavrin {

std::string inputTooLongMessage() {
    return "Der Text ist zu lang und wurde nicht übernommen.\nEin Feld fasst höchstens " +
           std::to_string(longestInput) + " Zeichen.";
}

} // namespace tavrin
