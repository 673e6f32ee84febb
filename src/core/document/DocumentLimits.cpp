/*
 * Guards readDocumentFile against documents with too many or too long lines. Plain text has its
 * lines counted in the raw bytes before it is read. After reading, the line count and each line's
 * length are checked.
 */
#include "core/document/DocumentLimits.h"

namespace corlinth {
namespace {

// Line ends are LF, or CR not followed by LF, so CR LF counts once; the count starts at 1, so
// "a\r\nb\rc" has 3 lines. RTF is left to the check after reading.
bool tooManyLinesToRead(std::string_view bytes) {
    if (bytes.starts_with("{\\rtf")) {
        return false;
    }
    std::size_t lines = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
            if (++lines > documentLineLimit) {
                return true;
            }
        }
    }
    return false;
}

bool exceedsDocumentLimits(const RichDocument& document) {
    if (document.lines.size() > documentLineLimit) {
        return true;
    }
    for (const RichLine& line : document.lines) {
        // A line's length is the sum of its runs' text bytes; formatting adds nothing.
        std::size_t length = 0;
        for (const TextRun& run : line.runs) {
            length += run.text.size();
        }
        if (length > documentLineLengthLimit) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<DocumentReading> readDocumentWithinLimits(std::string_view fileBytes) {
    if (tooManyLinesToRead(fileBytes)) {
        return std::nullopt;
    }
    DocumentReading reading = readDocumentFile(fileBytes);
    if (exceedsDocumentLimits(reading.document)) {
        return std::nullopt;
    }
    return reading;
}

}  // namespace corlinth
