#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "core/app/ProductRegistry.h"
#include "core/midi/TransmissionPlan.h"

namespace corlinth::cli {

// A routing or velocity-curve document read from its MIDI file, as its editor window holds it
// after Open: the steps its transmission sends, and the document in words.
struct StructuredDocument {
    const ProductRecord* record = nullptr;
    TransmissionSource source;
    std::string description;
};

// Whether the named product keeps its settings in a MIDI-file document of its own.
bool isStructuredProduct(std::string_view name);

// The document of such a product. Nothing, with the program's message written to `err`, when
// the file is missing, too large or not a valid document of the product.
std::optional<StructuredDocument> readStructuredDocument(std::string_view product,
                                                         const std::string& path,
                                                         std::ostream& err);

}  // namespace corlinth::cli
