#pragma once

#include <functional>
#include <string>
#include <vector>

namespace corlinth::documents {

// One example document the program carries: its resource name in the product table and how
// its bytes are made.
struct ShippedExample {
    std::string resource;
    std::function<std::string()> bytes;
};

// The examples of each family; together they are every example of the product table.
std::vector<ShippedExample> footswitchExamples();
std::vector<ShippedExample> controllerExamples();
std::vector<ShippedExample> relayExamples();
std::vector<ShippedExample> ruleExamples();
std::vector<ShippedExample> routingExamples();
std::vector<ShippedExample> velocityExamples();

std::vector<ShippedExample> allShippedExamples();

}  // namespace corlinth::documents
