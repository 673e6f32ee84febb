/*
 * Builds the System Exclusive action dialog of a footswitch unit. It has a message text field and
 * a depressed/released list, with the input list placed first on units that have inputs. Encode
 * writes command 0x06 with one flag byte, 01 for depressed and 00 for released, and hands the
 * field's text over as the second line. Decode reads the input, the flag and the field text back.
 * The popup is attached last because attachSysexEntryPopup looks the message field up among the
 * form's fields.
 */
#include <string>

#include "core/document/SettingLine.h"
#include "core/products/common/SysexEntry.h"
#include "core/products/common/SysexPopup.h"
#include "core/products/footswitch/FootswitchForms.h"

namespace corlinth::footswitch {
namespace {

constexpr std::string_view kMessage = "Edit1";
constexpr std::string_view kWhen = "ComboBox1";
constexpr int kDepressed = 0;

}  // namespace

SettingForm systemExclusiveForm(const FootswitchProfile& profile) {
    const std::string product(profile.product);
    SettingForm form;
    form.windowName = profile.windowName("Sysex");
    form.caption = caption(profile, "System Exclusive Setting");
    // The input units' heading has always ended in a blank.
    form.heading =
        actionHeading(profile, profile.hasInputs() ? " generate the System Exclusive message... "
                                                   : " generate the System Exclusive message...");
    FormField message;
    message.name = std::string(kMessage);
    message.kind = FieldKind::TextField;
    // attachSysexEntryPopup copies this window name into the form's popup.
    message.entryPopup = profile.windowName("SysPop");
    form.fields = withInput(
        profile, {message, listField(std::string(kWhen), "Send message when footswitch is:",
                                     {"depressed", "released"}, kDepressed)});
    form.notes = {"The " + product +
                  " will accept one depress and one release System Exclusive setting" +
                  (profile.hasInputs() ? " per footswitch input" : "")};
    // The dialog's OK writes the field as it stands: the entry popup has tested what it put
    // there, and text typed straight into the field is the user's own.
    form.encode = [profile](const FormChoices& c) {
        const bool depressed = c.item(kWhen) == kDepressed;
        SettingHandover out;
        // For example, Strayne with Fsw2 chosen and depressed: F0 00 00 50, the device id, 06, 01
        // for the input item, 01 for the flag, F7.
        out.messageLine = hexLine(actionMessage(profile, 0x06, c, {Byte(depressed ? 0x01 : 0x00)}));
        out.secondLine = c.text(kMessage);
        out.comment = {"{ " + programThe(profile) + " generate the System Exclusive message ",
                       c.text(kMessage),
                       " " + whenIs(profile, c) + (depressed ? " depressed }" : " released }")};
        return out;
    };
    form.decode = [profile](const ParsedSetting& setting, FormChoices& c) {
        const SettingReader reader(setting.bytes);
        // The default position 6 is the byte after the command; for the single-footswitch unit
        // this returns without reading.
        decodeInput(profile, reader, c);
        if (const auto flag = reader.data(profile.dataStart())) {
            // Any non-zero flag reads as depressed, to match the 01 that encode writes; zero
            // selects item 1, "released".
            c.setItem(kWhen, *flag != 0x00 ? kDepressed : 1);
        }
        c.setText(kMessage, entryFromSecondLine(setting.secondLine));
    };
    // Must come after form.fields is set, since it dereferences the field lookup.
    attachSysexEntryPopup(form, kMessage);
    return form;
}

}  // namespace corlinth::footswitch
