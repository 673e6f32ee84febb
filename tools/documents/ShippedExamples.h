#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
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

// The comment text of a MIDI-file document: its lines as the window's comment box holds them,
// separated by CR LF.
std::string commentLines(std::initializer_list<std::string_view> lines);
// A document's bytes as a file's text.
template <typename Bytes>
std::string asText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace corlinth::documents
