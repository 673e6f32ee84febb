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

}  // namespace corlinth::documents
