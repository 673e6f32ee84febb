/*
 * Reads the settings documents that two products keep as MIDI files: Daskin routing and Ombrel
 * velocity curves. Each becomes the steps its transmission sends plus a description in words.
 * readStructuredDocument looks the product up in a table and reads the file through readInputFile.
 * It then hands the bytes to that product's reader and, on success, attaches the product record.
 * Each reader loads the document as its editor does, builds the description line by line and ends
 * it with the document's comments.
 */
#include "cli/StructuredInput.h"

#include <span>

#include "cli/CliTexts.h"
#include "cli/DocumentInput.h"
#include "core/products/common/MidiLists.h"
#include "core/products/routing/RouteDocument.h"
#include "core/products/routing/RoutingTexts.h"
#include "core/products/velocity/VelocityDocument.h"
#include "core/products/velocity/VelocityTexts.h"

namespace corlinth::cli {
namespace {

// Comments are split at CR LF only, each piece ending in LF; a lone LF stays inside its piece.
// "a\r\nb" becomes "a\nb\n", a trailing CR LF adds no empty line ("a\r\n" gives "a\n"), and empty
// comments leave just the heading.
void appendComments(std::string& text, const std::string& comments) {
    text += cliTexts::commentsHeading;
    text += '\n';
    std::string_view rest = comments;
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        text += rest.substr(0, end);
        text += '\n';
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 2);
    }
}

std::optional<StructuredDocument> routingDocument(std::span<const Byte> file) {
    const std::optional<RouteFileContents> contents = readRouteFile(file);
    if (!contents) {
        return std::nullopt;
    }
    RouteDocument document;
    document.load(*contents);
    StructuredDocument read;
    read.source = TransmissionSource::structured(document.sendingSteps(), daskinProfile);
    std::string& text = read.description;
    text = cliTexts::ignorePriorityLine(document.ignorePriority());
    // Positions are counted from 0 in the document but shown from 1.
    for (int position = 0; position < RouteDocument::positionCount; ++position) {
        text += cliTexts::priorityLine(position + 1, document.descriptionAt(position));
    }
    appendComments(text, document.comments());
    return read;
}

std::string curveName(int curve) {
    // The two special curve numbers get fixed names; any other number is described as a preset
    // curve.
    if (curve == curvenumber::none) {
        return std::string(texts::velocity::none);
    }
    if (curve == curvenumber::user) {
        return std::string(texts::velocity::userCurveItem);
    }
    return cliTexts::presetCurve(curve);
}

std::optional<StructuredDocument> velocityDocument(std::span<const Byte> file) {
    const std::optional<VelocityFileContents> contents = readVelocityFile(file);
    if (!contents) {
        return std::nullopt;
    }
    VelocityDocument document;
    document.load(*contents);
    StructuredDocument read;
    read.source = TransmissionSource::structured(document.sendingSteps(), ombrelProfile);
    std::string& text = read.description;
    for (int channel = 1; channel <= VelocityDocument::channelCount; ++channel) {
        text += cliTexts::channelCurveLine(channel, curveName(document.channelCurve(channel)));
    }
    // A controller number of 0 stands for no control change; otherwise numbers start at 1, so
    // number 1 is item 0 of the controller list.
    if (document.ccNumber() == 0) {
        text += cliTexts::noControlChangeLine();
    } else {
        text += cliTexts::controlChangeLine(controllerItems().at(document.ccNumber() - 1),
                                            document.ccOffset(),
                                            channelItems().at(document.ccChannel()));
    }
    text += cliTexts::userCurveHeading;
    text += '\n';
    // Values go out in groups of curveValuesPerLine inputs, each line labelled with its first and
    // last input; the last group is cut short at inputCount.
    for (int first = 1; first <= UserCurve::inputCount; first += cliTexts::curveValuesPerLine) {
        const int last = std::min(first + cliTexts::curveValuesPerLine - 1, UserCurve::inputCount);
        std::string values;
        for (int input = first; input <= last; ++input) {
            values += (input == first ? "" : " ") + std::to_string(document.userCurve()[input]);
        }
        text += cliTexts::curveValuesLine(first, last, values);
    }
    appendComments(text, document.comments());
    return read;
}

// One row per product: the exact name it is looked up by, the message shown when its file cannot
// be read or is not valid, and its reader.
struct StructuredProduct {
    std::string_view name;
    std::string_view notValidFile;
    std::optional<StructuredDocument> (*read)(std::span<const Byte> file);
};

constexpr StructuredProduct kStructuredProducts[] = {
    {"Daskin", texts::routing::notValidFile, &routingDocument},
    {"Ombrel", texts::velocity::notValidFile, &velocityDocument},
};

// The comparison is exact and case-sensitive; a name not in the table gives null.
const StructuredProduct* structuredProduct(std::string_view name) {
    for (const StructuredProduct& product : kStructuredProducts) {
        if (product.name == name) {
            return &product;
        }
    }
    return nullptr;
}

}  // namespace

bool isStructuredProduct(std::string_view name) {
    return structuredProduct(name) != nullptr;
}

std::optional<StructuredDocument> readStructuredDocument(std::string_view product,
                                                         const std::string& path,
                                                         std::ostream& err) {
    const StructuredProduct* kind = structuredProduct(product);
    // A product outside the table gives nothing without writing any message.
    if (kind == nullptr) {
        return std::nullopt;
    }
    // The editors read their documents whole; a file far beyond any document they write is
    // not one of theirs.
    const std::optional<std::string> bytes = readInputFile(path, kind->notValidFile, err);
    if (!bytes) {
        return std::nullopt;
    }
    // The span views the string's bytes without copying them, so it stays valid only while bytes
    // lives, which covers the reader call below.
    const std::span<const Byte> file(reinterpret_cast<const Byte*>(bytes->data()), bytes->size());
    std::optional<StructuredDocument> read = kind->read(file);
    // A file the reader rejects gets the product's own not-valid message.
    if (!read) {
        err << kind->notValidFile << '\n';
        return std::nullopt;
    }
    // The record is looked up by the same product name the caller passed.
    read->record = findProduct(product);
    return read;
}

}  // namespace corlinth::cli
