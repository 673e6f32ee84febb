/*
 * Fuzz target that uses the first byte to route the rest of the input to one of three paths: the
 * setting dialogs of one footswitch unit, the System Exclusive entry check, or the version 1
 * Pirrow import. Each path traps when a property breaks. Decoded dialogs must re-encode stably and
 * write data bytes only, an accepted entry must format back to its exact text, and every imported
 * setting line must have a Pirrow dialog.
 */
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzForms.h"
#include "core/document/SettingLine.h"
#include "core/document/VersionOneImport.h"
#include "core/products/common/SysexEntry.h"
#include "core/products/footswitch/FootswitchCatalogue.h"

using corlinth::Byte;
using corlinth::Bytes;

// The first byte picks what the rest is: a setting line for one of the three units, an entry
// for the System Exclusive popup, or a version 1 Pirrow file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Empty input has no selector byte, and returning here keeps data + 1 and size - 1 valid.
    if (size == 0) {
        return 0;
    }
    const std::span<const Byte> rest(data + 1, size - 1);
    // Selector values 0 to 2 pick a unit, 3 picks the entry check and 4 picks the import.
    switch (data[0] % 5) {
        case 0:
        case 1:
        case 2: {
            static constexpr const char* kProducts[] = {"Pirrow", "Strayne", "Kelto"};
            const auto* catalogue = corlinth::footswitchCatalogue(kProducts[data[0] % 5]);
            // The fixed header bytes and the unit's device id are put before the fuzz bytes; no
            // closing F7 is added, so unterminated lines reach the decoders as well.
            Bytes line{0xF0, 0x00, 0x00, 0x50, catalogue->profile().deviceId};
            line.insert(line.end(), rest.begin(), rest.end());
            (void)catalogue->dialogFor(line);
            // The rest is passed both as message bytes and as raw text for the second line, and
            // every form of the unit must decode it, encode it, and decode it again to the same
            // handover.
            decodeEverywhere(catalogue->forms(), line, std::string(rest.begin(), rest.end()));
            break;
        }
        case 3: {
            std::string text(rest.begin(), rest.end());
            if (corlinth::systest(text).valid) {
                const Bytes bytes = corlinth::parseLine(text);
                // An accepted entry must be 3 to 20 bytes framed by F0 and F7, and formatting it
                // back must give the exact text that was entered.
                if (bytes.size() < 3 || bytes.size() > 20 || bytes.front() != 0xF0 ||
                    bytes.back() != 0xF7 || corlinth::hexLine(bytes) != text) {
                    __builtin_trap();
                }
                // Every byte between the framing must be a MIDI data byte below 0x80.
                for (std::size_t i = 1; i + 1 < bytes.size(); ++i) {
                    if (bytes[i] >= 0x80) {
                        __builtin_trap();
                    }
                }
            }
            break;
        }
        default: {
            const auto& catalogue = *corlinth::footswitchCatalogue("Pirrow");
            const corlinth::VersionOneImport result = corlinth::importVersionOneFile(
                rest, *catalogue.versionOneProduct(), corlinth::PlatformMode::Windows);
            // A rejected file yields no document, which counts as a pass.
            if (!result.document) {
                break;
            }
            // Every imported setting line is one the Pirrow dialogs edit, with data bytes only.
            for (const std::string& line : result.document->plainLines()) {
                // Only setting lines are checked; other document lines are left alone.
                if (corlinth::isSettingLine(line)) {
                    if (catalogue.dialogFor(corlinth::parseLine(line)).empty()) {
                        __builtin_trap();
                    }
                    checkDataBytes(line);
                }
            }
            break;
        }
    }
    return 0;
}
