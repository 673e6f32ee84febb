/*
 * Gathers the examples of every family into one list, in the fixed family order of the loop below,
 * and joins comment lines into one text.
 */
#include "ShippedExamples.h"

namespace corlinth::documents {

std::vector<ShippedExample> allShippedExamples() {
    std::vector<ShippedExample> all;
    for (auto family : {footswitchExamples, controllerExamples, relayExamples, ruleExamples,
                        routingExamples, velocityExamples}) {
        std::vector<ShippedExample> examples = family();
        all.insert(all.end(), examples.begin(), examples.end());
    }
    return all;
}

std::string commentLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        // The separator goes only between lines, so the text never ends in CR LF, and an empty
        // list gives an empty text.
        if (!text.empty()) {
            text += "\r\n";
        }
        text += line;
    }
    return text;
}

}  // namespace corlinth::documents
