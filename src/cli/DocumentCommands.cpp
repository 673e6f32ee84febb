/*
 * Runs the commands that work on a document without sending it: listing its messages, describing
 * it, exporting raw System Exclusive or a Standard MIDI File, and importing a first-version file.
 * Each command resolves the product, reads the input and builds its result in memory before
 * checking free space and writing. A refused product or unreadable input therefore returns before
 * any output is written. messages and export-syx share documentPlan, which plans in Windows mode
 * and hands its exit status back through an out-parameter.
 */
#include <span>

#include "cli/CliTexts.h"
#include "cli/Commands.h"
#include "cli/DocumentInput.h"
#include "cli/StructuredInput.h"
#include "core/app/FixedTexts.h"
#include "core/document/EditorTexts.h"
#include "core/document/MidiFileExport.h"
#include "core/document/RtfWriter.h"
#include "core/document/VersionOneImport.h"
#include "core/midi/TransmissionPlan.h"
#include "platform/FileService.h"

namespace corlinth::cli {
namespace {

// Used only by import-v1, the one command in this file whose parse allows --mac-mode.
PlatformMode modeOf(const Arguments& arguments) {
    return arguments.macMode ? PlatformMode::Mac : PlatformMode::Windows;
}

// The export checks the drive before it writes, as the window does.
bool enoughSpace(const std::string& path, std::ostream& err) {
    // When freeSpaceWarning gives a warning for the reported space, the warning is printed and the
    // caller stops before writing.
    if (const auto warning = freeSpaceWarning(platform::freeSpace(path))) {
        err << *warning << '\n';
        return false;
    }
    return true;
}

// What the transmission window would send for the document: the messages the port receives in
// Windows mode, step by step.
std::optional<TransmissionPlan> documentPlan(const Arguments& arguments, std::ostream& err,
                                             int& status) {
    // files[0] exists because parseArguments demands at least one file for these commands. On
    // failure, readSendableDocument has set status to Failure or UsageError.
    const std::optional<SendableDocument> document =
        readSendableDocument(arguments.product, arguments.files[0], err, status);
    if (!document) {
        return std::nullopt;
    }
    // The mode is fixed to Windows, so the output never takes the three-byte splitting the help
    // text describes for mac mode.
    return planTransmission(document->source, *document->record, PlatformMode::Windows);
}

}  // namespace

int runMessages(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    int status = Success;
    const std::optional<TransmissionPlan> plan = documentPlan(arguments, err, status);
    if (!plan) {
        return status;
    }
    // The separator goes only between steps. An empty plan prints nothing and still succeeds.
    for (std::size_t k = 0; k < plan->steps.size(); ++k) {
        if (k > 0) {
            out << cliTexts::stepSeparator << '\n';
        }
        for (const Bytes& message : plan->steps[k].messages) {
            out << hexLine(message) << '\n';
        }
    }
    return Success;
}

int runDescribe(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    // An unknown name and a known product without a structured document get different usage
    // messages.
    if (!isStructuredProduct(arguments.product)) {
        return usageError(err, findProduct(arguments.product)
                                   ? cliTexts::notAStructuredProduct(arguments.product)
                                   : cliTexts::unknownProduct(arguments.product));
    }
    const std::optional<StructuredDocument> document =
        readStructuredDocument(arguments.product, arguments.files[0], err);
    if (!document) {
        // The product was accepted at this point, so a read failure counts as Failure, not a usage
        // error.
        return Failure;
    }
    out << document->description;
    return Success;
}

int runExportSyx(const Arguments& arguments, std::ostream& err) {
    int status = Success;
    const std::optional<TransmissionPlan> plan = documentPlan(arguments, err, status);
    if (!plan) {
        return status;
    }
    // Messages are concatenated with no separator, so step boundaries do not survive in the .syx
    // file.
    std::string file;
    for (const SentStep& step : plan->steps) {
        for (const Bytes& message : step.messages) {
            file.append(message.begin(), message.end());
        }
    }
    const std::string& path = arguments.files[1];
    // Short-circuit order: a space warning stops the command before any write is attempted.
    if (!enoughSpace(path, err) || !writeOutput(path, file, err)) {
        return Failure;
    }
    return Success;
}

// The window's `saveas` and `saveit`, without the dialog: the rule units' refusal, the free
// space, then the file.
int runExportSmf(const Arguments& arguments, std::ostream& err) {
    // textProduct has already printed its usage error, so only the status is returned here.
    const std::optional<TextProduct> product = textProduct(arguments.product, err);
    if (!product) {
        return UsageError;
    }
    const std::optional<std::vector<std::string>> lines =
        readDocumentLines(arguments.files[0], err);
    if (!lines) {
        return Failure;
    }
    const MidiExportProfile& profile = midiExportProfile(*product->editor);
    // The refusal is checked before free space and writing, so a refused document never creates
    // the output file.
    if (const auto refusal = midiExportRefusal(*lines, profile, product->parser)) {
        err << *refusal << '\n';
        return Failure;
    }
    const std::string& path = arguments.files[1];
    if (!enoughSpace(path, err)) {
        return Failure;
    }
    const Bytes file = exportMidiFile(*lines, profile, product->parser);
    // The bytes are copied into a string because writeOutput takes text.
    if (!writeOutput(path, std::string(file.begin(), file.end()), err)) {
        return Failure;
    }
    return Success;
}

// The window's `importit`, then Save As of the new document.
int runImportV1(const Arguments& arguments, std::ostream& err) {
    const std::optional<TextProduct> product = textProduct(arguments.product, err);
    if (!product) {
        return UsageError;
    }
    // A product without the import menu flag is a usage error. A flagged product whose catalogue
    // lacks a version 1 part instead fails with status 1 and the same text.
    if (!product->record->versionOneImportMenu) {
        return usageError(err, cliTexts::noVersionOneImport(arguments.product));
    }
    const VersionOneProduct* part =
        product->catalogue ? product->catalogue->versionOneProduct() : nullptr;
    if (part == nullptr) {
        err << cliTexts::noVersionOneImport(arguments.product) << '\n';
        return Failure;
    }
    const std::string& in = arguments.files[0];
    if (!platform::fileExists(in)) {
        err << texts::fileDoesNotExist << '\n';
        return Failure;
    }
    std::string error;
    const std::optional<std::string> bytes =
        platform::readFile(in, &error, editor_texts::documentSizeLimit);
    if (!bytes) {
        err << error << '\n';
        return Failure;
    }
    const PlatformMode mode = modeOf(arguments);
    // The string's characters are viewed as Bytes without copying, and bytes outlives the span.
    const std::span<const Byte> file(reinterpret_cast<const Byte*>(bytes->data()), bytes->size());
    const VersionOneImport imported = importVersionOneFile(file, *part, mode);
    if (!imported.document) {
        err << imported.message << '\n';
        return Failure;
    }
    const std::string& out = arguments.files[1];
    // A read-only output is refused before the RTF text is built.
    if (platform::isReadOnly(out)) {
        err << editor_texts::readOnlyWarning << '\n';
        return Failure;
    }
    // The font follows the mode, so --mac-mode affects both the import and the font written into
    // the RTF.
    const FontSpec font = editorFont(mode);
    if (!writeOutput(out, writeRtf(*imported.document, font.family, font.pointSize), err)) {
        return Failure;
    }
    return Success;
}

}  // namespace corlinth::cli
