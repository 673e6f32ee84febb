#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/products/rule/RuleProfile.h"
#include "core/products/rule/RuleSysexEntry.h"

// The first byte picks the unit and the field, the rest is what the musician typed. The test
// must give the same answer for the text it shows afterwards: the field keeps that text, and OK
// runs the test on it again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static constexpr corlinth::SysexField kFields[] = {
        corlinth::SysexField::Incoming, corlinth::SysexField::MapOutput,
        corlinth::SysexField::TriggerOutput, corlinth::SysexField::SequenceEvent,
        corlinth::SysexField::StoreInput};
    const corlinth::RuleProfile& profile =
        data[0] & 0x80 ? corlinth::sodrinProfile() : corlinth::vantrelProfile();
    const corlinth::SysexPermissions permissions =
        corlinth::sysexPermissions(kFields[(data[0] & 0x7F) % 5]);
    const std::string_view entry(reinterpret_cast<const char*>(data + 1), size - 1);
    const corlinth::SysexTestResult first = corlinth::systest(profile, entry, permissions);
    const corlinth::SysexTestResult again =
        corlinth::systest(profile, first.normalised, permissions);
    if (again.normalised != first.normalised || again.warning != first.warning) {
        __builtin_trap();
    }
    return 0;
}
