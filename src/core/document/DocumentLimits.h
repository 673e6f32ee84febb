#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/document/RtfReader.h"

namespace corlinth {

// How far a settings document may go before the editors and the tool refuse it with "This
// file is too large to open." Every line costs the window memory and time, so the bytes alone
// (editor_texts::documentSizeLimit) do not bound it: 16 MB of empty lines would be sixteen
// million lines. No real document comes near these: 10,000 settings with their comments are
// some 30,000 lines, none longer than a few hundred characters.
inline constexpr std::size_t documentLineLimit = 250'000;
// Bytes of one line: room for a System Exclusive message of 20,000 bytes written out.
inline constexpr std::size_t documentLineLengthLimit = 64 * 1024;

// A document file as the editor opens it (readDocumentFile), or nothing when it has more lines
// or a longer line than the limits. Plain text is counted before it is split into lines, since
// it breaks at every CR, LF and CR LF; RTF shows its line breaks only once it is read.
std::optional<DocumentReading> readDocumentWithinLimits(std::string_view fileBytes);

}  // namespace corlinth
