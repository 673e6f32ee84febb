/*
 * Shared steps for the document commands: resolving a product name, reading and size-checking
 * input files, turning them into sendable documents, and writing results. readSendableDocument
 * picks the structured MIDI-file path or the text path by product. On failure it reports both a
 * message on err and an exit status through its out-parameter. Every path that returns nothing or
 * false has printed a message first, so callers only pass the status on.
 */
#include "cli/DocumentInput.h"

#include "cli/CliTexts.h"
#include "cli/StructuredInput.h"
#include "core/app/FixedTexts.h"
#include "core/document/DocumentLimits.h"
#include "core/document/EditorTexts.h"
#include "core/document/RtfReader.h"
#include "core/midi/TransmissionEngine.h"
#include "platform/FileService.h"

namespace corlinth::cli {

// Lookup order decides the message: an unknown name is reported before a known product without an
// editor profile. The catalogue may be null, and sendingParser is called with it either way.
std::optional<TextProduct> textProduct(std::string_view name, std::ostream& err) {
    TextProduct product;
    product.record = findProduct(name);
    if (product.record == nullptr) {
        usageError(err, cliTexts::unknownProduct(name));
        return std::nullopt;
    }
    product.editor = editorProfile(name);
    if (product.editor == nullptr) {
        usageError(err, cliTexts::notATextProduct(name));
        return std::nullopt;
    }
    product.catalogue = textCatalogue(name);
    product.parser = sendingParser(product.catalogue);
    return product;
}

std::optional<SendableDocument> readSendableDocument(std::string_view product,
                                                     const std::string& path, std::ostream& err,
                                                     int& status) {
    // Structured products are tried first, and their read failures are Failure, never UsageError.
    if (isStructuredProduct(product)) {
        std::optional<StructuredDocument> document = readStructuredDocument(product, path, err);
        if (!document) {
            status = Failure;
            return std::nullopt;
        }
        return SendableDocument{document->record, std::move(document->source)};
    }
    const std::optional<TextProduct> text = textProduct(product, err);
    if (!text) {
        // textProduct fails only over the product name, hence a usage status rather than Failure.
        status = UsageError;
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> lines = readDocumentLines(path, err);
    if (!lines) {
        status = Failure;
        return std::nullopt;
    }
    return SendableDocument{text->record,
                            TransmissionSource::text(std::move(*lines), text->parser)};
}

int usageError(std::ostream& err, std::string_view reason) {
    // The reason comes first, prefixed with the tool name, followed by the whole usage text, which
    // ends in its own newline.
    err << cliTexts::toolName << ": " << reason << '\n' << cliTexts::usage;
    return UsageError;
}

std::optional<std::string> readInputFile(const std::string& path, std::string_view tooLarge,
                                         std::ostream& err) {
    if (!platform::fileExists(path)) {
        err << texts::fileDoesNotExist << '\n';
        return std::nullopt;
    }
    // If the size cannot be read, this check is skipped and readFile's own limit applies.
    const std::optional<std::uint64_t> size = platform::fileSize(path);
    // A file exactly at the limit passes; only a larger one gets the tooLarge text.
    if (size && *size > editor_texts::documentSizeLimit) {
        err << tooLarge << '\n';
        return std::nullopt;
    }
    std::string error;
    std::optional<std::string> bytes =
        platform::readFile(path, &error, editor_texts::documentSizeLimit);
    if (!bytes) {
        err << error << '\n';
    }
    return bytes;
}

std::optional<std::vector<std::string>> readDocumentLines(const std::string& path,
                                                          std::ostream& err) {
    const std::optional<std::string> bytes =
        readInputFile(path, editor_texts::tooLargeWarning, err);
    if (!bytes) {
        return std::nullopt;
    }
    // Even within the byte limit, a document can be refused when its reading exceeds the document
    // limits; the same too-large warning is shown.
    const std::optional<DocumentReading> reading = readDocumentWithinLimits(*bytes);
    if (!reading) {
        err << editor_texts::tooLargeWarning << '\n';
        return std::nullopt;
    }
    return reading->document.plainLines();
}

bool writeOutput(const std::string& path, std::string_view bytes, std::ostream& err) {
    // The view is copied into a string for the atomic write. On failure, the platform's error text
    // is printed and false returned.
    const platform::FileResult result = platform::writeFileAtomically(path, std::string(bytes));
    if (!result) {
        err << result.error << '\n';
        return false;
    }
    return true;
}

}  // namespace corlinth::cli
