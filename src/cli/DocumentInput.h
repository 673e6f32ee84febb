#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/ProductRegistry.h"
#include "core/document/EditorProfile.h"
#include "core/document/Extraction.h"
#include "core/midi/TransmissionPlan.h"
#include "core/products/TextCatalogue.h"

namespace corlinth::cli {

// A text product as its editor window sees it: the record, the editor's profile, the setting
// catalogue (none until the product's catalogue is built) and the reading of its lines.
struct TextProduct {
    const ProductRecord* record = nullptr;
    const EditorProfile* editor = nullptr;
    const TextCatalogue* catalogue = nullptr;
    MessageExtractor::LineParser parser;
};

// The text product of that display name; nothing, with the usage error written to `err`, for
// an unknown name or a product without a settings document.
std::optional<TextProduct> textProduct(std::string_view name, std::ostream& err);

// A document of any of the products, as the transmission window is given it.
struct SendableDocument {
    const ProductRecord* record = nullptr;
    TransmissionSource source;
};

// The document for the commands that send or list its messages. Nothing when the product or
// the file is refused; `status` then holds the exit status, the message is written to `err`.
std::optional<SendableDocument> readSendableDocument(std::string_view product,
                                                     const std::string& path, std::ostream& err,
                                                     int& status);

// Writes the reason and the short usage text; returns the exit status of a usage error.
int usageError(std::ostream& err, std::string_view reason);

// A whole input file, as the program reads its documents. Nothing, with the program's message
// written to `err`, when it is missing, unreadable or larger than any document (`tooLarge`).
std::optional<std::string> readInputFile(const std::string& path, std::string_view tooLarge,
                                         std::ostream& err);

// A settings document's lines as the editor holds them after opening the file. Nothing, with
// the program's message written to `err`, when the file is missing, too large or unreadable.
std::optional<std::vector<std::string>> readDocumentLines(const std::string& path,
                                                          std::ostream& err);

// Writes a whole file the way the program writes its exports; false, with the platform's
// message written to `err`, when it fails.
bool writeOutput(const std::string& path, std::string_view bytes, std::ostream& err);

}  // namespace corlinth::cli
