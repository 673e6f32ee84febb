/*
 * Writes five example documents for the routing unit as route files. RouteDialog replays the
 * setting dialog. It starts from the chosen data type's defaults and passes each choice through
 * the dialog's rule functions. Its ok() rejects any setting that keepsDialogRules refuses.
 * routeDocument places the finished settings by priority, adds the comment lines and writes the
 * file's text. routingExamples pairs each builder with its resource name.
 */
#include <initializer_list>
#include <string>
#include <string_view>

#include "ShippedExamples.h"
#include "TextExample.h"
#include "core/products/routing/RouteDialogRules.h"
#include "core/products/routing/RouteFile.h"

namespace corlinth::documents {
namespace {

namespace type = routetype;
namespace output = routeoutput;

// Passed as an input channel to stand for every channel at once.
constexpr int kAll = allChannelsValue;

// A MIDI channel 1..16 as a setting holds it.
constexpr int channel(int number) {
    // channel(1) is 0 and channel(16) is 15.
    return number - 1;
}

// The setting dialog of the routing unit as a user fills it in, every choice through its rules.
class RouteDialog {
  public:
    // Choosing the input data type starts the setting from that type's defaults.
    explicit RouteDialog(int dataType) : m_setting(routeSettingForType(dataType)) {}

    RouteDialog& input(int inputChannel) {
        // The input channel goes through chooseInputChannel, which returns the setting the dialog
        // would hold after that choice.
        m_setting = chooseInputChannel(m_setting, inputChannel);
        return *this;
    }
    RouteDialog& to(int outputSelect) {
        // The output choice is stored directly without a rule function; ok() is what later checks
        // it against the dialog's rules.
        m_setting.outputSelect = outputSelect;
        return *this;
    }
    RouteDialog& onChannel(int outputChannel) {
        const OutputChannelChoice choice = chooseOutputChannel(m_setting, outputChannel);
        // An empty refusal means the dialog accepts the channel. Any other text is the dialog's
        // own message and is passed on to fail().
        if (!choice.refusal.empty()) {
            fail(std::string(choice.refusal));
        }
        m_setting = choice.setting;
        return *this;
    }
    RouteDialog& values(int low, int high) {
        // The upper end is applied first, then the lower end, and each chooser works on the
        // setting the previous one returned. values(48, 96) sets To = 96, then From = 48.
        m_setting = chooseValueFrom(chooseValueTo(m_setting, high), low);
        return *this;
    }
    RouteDialog& controllers(int low, int high) {
        // Unlike values(), the lower end is applied before the upper one. controllers(123, 123)
        // selects the single controller 123.
        m_setting = chooseControllerTo(chooseControllerFrom(m_setting, low), high);
        return *this;
    }
    RouteDialog& kinds(int first, int last) {
        // Selects the inclusive block of kinds from first to last. The helpers below pass 0 to
        // count − 1 to select every kind.
        m_setting = applyKindBlock(m_setting, {first, last});
        return *this;
    }

    // OK hands the record to the document window.
    RouteSetting ok() const {
        // The final check covers all the choices together, including the output set by to().
        if (!keepsDialogRules(m_setting)) {
            fail("a routing setting the dialog cannot make: " + routeDescription(m_setting));
        }
        return m_setting;
    }

  private:
    RouteSetting m_setting;
};

// Returns the dialog unfinished, so the caller still picks the output and, if needed, the output
// channel before calling ok().
RouteDialog allChannelMessages(int inputChannel) {
    RouteDialog dialog(type::channelMessageRange);
    dialog.input(inputChannel).kinds(0, channelKindCount - 1);
    return dialog;
}

RouteSetting allSystemMessagesToBoth() {
    return RouteDialog(type::systemMessageRange)
        .kinds(0, systemKindCount - 1)
        .to(output::both)
        .ok();
}

// A document of the settings by priority, the first being priority 1, and comment lines.
std::string routeDocument(std::initializer_list<RouteSetting> byPriority,
                          std::initializer_list<std::string_view> comments,
                          bool ignorePriority = false) {
    RouteFileContents contents;
    std::size_t priority = 0;
    for (const RouteSetting& setting : byPriority) {
        // The first setting goes into slot 0, which is priority 1; list order is priority order.
        contents.byPriority.at(priority++) = setting;
    }
    contents.ignorePriority = ignorePriority;
    contents.comments = commentLines(comments);
    // The setting list and comment lines go to writeRouteFile, and asText turns the result into
    // the returned string.
    return asText(writeRouteFile(contents));
}

std::string allNotesOff() {
    return routeDocument(
        {
            RouteDialog(type::controlChangeRange)
                .input(kAll)
                .controllers(123, 123)
                .to(output::neither)
                .ok(),
            allChannelMessages(kAll).to(output::both).ok(),
            allSystemMessagesToBoth(),
        },
        {
            "Example 1: filtering the All-Notes-Off message",
            "",
            "Some keyboards send All Notes Off (Control Change #123) whenever the last key is "
            "released, which cuts off sounds that should ring on.",
            "Priority 1 routes Control Change 123 on all channels to neither output, so it never "
            "leaves the Daskin.",
            "Priorities 2 and 3 send all other channel messages and all system messages to both "
            "outputs, on the channels they came in on.",
            "Only the setting of the highest priority that matches a message is applied, so "
            "priority 1 wins over priority 2 for Control Change 123.",
        });
}

std::string routingChannels() {
    return routeDocument(
        {
            allChannelMessages(channel(1)).to(output::out1).ok(),
            allChannelMessages(channel(2)).to(output::out2).ok(),
            allChannelMessages(channel(16)).to(output::out2).ok(),
            allChannelMessages(channel(10)).to(output::neither).ok(),
            allSystemMessagesToBoth(),
        },
        {
            "Example 2: filtering and routing specific channels",
            "",
            "Channel 1 goes to Out1 only, channels 2 and 16 go to Out2 only, and channel 10 (the "
            "drums) is filtered: it reaches neither output.",
            "System messages (clock, start and stop, System Exclusive) go to both outputs.",
            "Double-click a setting to change its channel or its output, and drag it up or down to "
            "change its priority.",
        });
}

std::string splittingKeyboard() {
    return routeDocument(
        {
            RouteDialog(type::keyboardRange)
                .input(channel(1))
                .values(0, 47)
                .to(output::out1)
                .onChannel(channel(1))
                .ok(),
            RouteDialog(type::keyboardRange)
                .input(channel(1))
                .values(48, 96)
                .to(output::out2)
                .onChannel(channel(2))
                .ok(),
            RouteDialog(type::keyboardRange)
                .input(channel(1))
                .values(97, 127)
                .to(output::both)
                .onChannel(channel(10))
                .ok(),
        },
        {
            "Example 3: splitting a keyboard",
            "",
            "A keyboard on channel 1 is split into three zones: the keys up to note 47 play a bass "
            "sound at Out1 on channel 1,",
            "the keys from 48 to 96 play at Out2 on channel 2, and the top keys from 97 to 127 "
            "play "
            "drums on channel 10 at both outputs.",
            "Messages other than notes (sustain, pitch bend, modulation) are sent on both the "
            "input "
            "and the output channel of each zone.",
            "Double-click a setting to move a split point: drag across the keyboard of the dialog "
            "or pick the notes from its lists.",
        });
}

std::string oneChannelToTwo() {
    return routeDocument(
        {
            allChannelMessages(channel(1)).to(output::both).onChannel(channel(1)).ok(),
            allChannelMessages(channel(1)).to(output::both).onChannel(channel(2)).ok(),
            allSystemMessagesToBoth(),
        },
        {
            "Example 4: mapping a single incoming channel to 2 outgoing channels",
            "",
            "Everything played on channel 1 is sent on channel 1 and on channel 2 at both outputs, "
            "so two sound modules, or two",
            "parts of one module, play together as a layer.",
            "\"Ignore Priority (process all settings)\" is checked: the Daskin applies every "
            "setting that matches a message, not only",
            "the one of the highest priority, so priorities 1 and 2 both act on each message.",
        },
        true);
}

std::string rechannelizing() {
    return routeDocument(
        {
            allChannelMessages(channel(1)).to(output::both).onChannel(channel(5)).ok(),
            allChannelMessages(channel(3)).to(output::both).onChannel(channel(6)).ok(),
            allChannelMessages(kAll).to(output::both).ok(),
            allSystemMessagesToBoth(),
        },
        {
            "Example 5: rechannelizing specific channels",
            "",
            "Messages on channel 1 leave the Daskin on channel 5, and messages on channel 3 on "
            "channel 6, at both outputs.",
            "Priority 3 passes all other channels unchanged and priority 4 the system messages; as "
            "only the matching setting of",
            "the highest priority is applied, channels 1 and 3 are taken by priorities 1 and 2 "
            "before priority 3 sees them.",
        });
}

}  // namespace

// Resource names are numbered 1 to 5 in the order of the examples' own intro numbers.
std::vector<ShippedExample> routingExamples() {
    return {
        {"DaskinExample1", allNotesOff},       {"DaskinExample2", routingChannels},
        {"DaskinExample3", splittingKeyboard}, {"DaskinExample4", oneChannelToTwo},
        {"DaskinExample5", rechannelizing},
    };
}

}  // namespace corlinth::documents
