#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzForms.h"
#include "core/document/SettingLine.h"
#include "core/document/VersionOneImport.h"
#include "core/products/relay/RelayCatalogue.h"

using corlinth::Byte;
using corlinth::Bytes;

// The first byte picks what the rest is: a setting line of the Tessol or the Brannic, decoded by
// every dialog of the unit, or a version 1 Tessol file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const Byte> rest(data + 1, size - 1);
    const auto* tessol = corlinth::relayCatalogue("Tessol");
    switch (data[0] % 3) {
        case 0:
        case 1: {
            const auto* catalogue = data[0] % 3 == 0 ? tessol : corlinth::relayCatalogue("Brannic");
            Bytes line{0xF0, 0x00, 0x00, 0x50, catalogue->profile().deviceId};
            line.insert(line.end(), rest.begin(), rest.end());
            const std::string_view dialog = catalogue->dialogFor(line);
            fuzzCheck(dialog.empty() || catalogue->settingForm(dialog) != nullptr);
            decodeEverywhere(catalogue->forms(), line, std::string(rest.begin(), rest.end()));
            break;
        }
        default: {
            const corlinth::VersionOneImport result = corlinth::importVersionOneFile(
                rest, *tessol->versionOneProduct(), corlinth::PlatformMode::Windows);
            if (!result.document) {
                fuzzCheck(result.message == "Not a valid Tessol file.");
                break;
            }
            // Every imported setting line but the clear-all line is one the Tessol dialogs
            // edit, with data bytes only.
            const std::vector<std::string> lines = result.document->plainLines();
            fuzzCheck(!lines.empty() && lines.front() == "F0 00 00 50 06 00 F7");
            for (std::size_t i = 1; i < lines.size(); ++i) {
                if (!corlinth::isSettingLine(lines[i])) {
                    continue;
                }
                fuzzCheck(!tessol->dialogFor(corlinth::parseLine(lines[i])).empty());
                checkDataBytes(lines[i]);
                // The trigger message below a System Exclusive setting is the user's own.
                if (lines[i].starts_with("F0 00 00 50 06 04")) {
                    ++i;
                }
            }
            break;
        }
    }
    return 0;
}
