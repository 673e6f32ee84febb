#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/FixedTexts.h"
#include "core/document/Bytes.h"
#include "core/document/Extraction.h"

namespace corlinth::testing {

// What the program's own windows do with a document, through the calls they make; the tool's
// output is compared with it.

// The lines the editor holds after opening the file.
std::vector<std::string> openedLines(const std::string& path);

// How the editor and the transmission window read a product's lines.
MessageExtractor::LineParser windowParser(std::string_view product);

struct SentMessage {
    std::int64_t atMs;
    Bytes bytes;
};

// One press of "Transmit Settings" in virtual time: every message as the port receives it,
// with its time from the press, and when the port was closed again.
struct WindowTransmission {
    std::vector<SentMessage> messages;
    std::int64_t closedAtMs = -1;
};
WindowTransmission windowTransmission(const std::vector<std::string>& lines,
                                      std::string_view product, PlatformMode mode);

// The messages grouped by the time they went out, as `messages` prints them: one a line, a
// line "--" between the groups.
std::string messagesText(const WindowTransmission& sent);
// The same as `send --dry-run` prints it.
std::string dryRunText(const WindowTransmission& sent);

}  // namespace corlinth::testing
