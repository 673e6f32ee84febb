/*
 * Builds the four example files of the velocity product. Each builder sets up a VelocityDocument,
 * takes its file contents, replaces their comment text with the given lines joined by CR LF, and
 * writes the file out as text. velocityExamples pairs each builder with its resource name. The
 * builders are stored as callables and run only when an example's bytes are asked for.
 */
#include <initializer_list>
#include <string>
#include <string_view>

#include "ShippedExamples.h"
#include "core/products/velocity/VelocityDocument.h"
#include "core/products/velocity/WorkCurve.h"

namespace corlinth::documents {
namespace {

std::string velocityDocument(const VelocityDocument& document,
                             std::initializer_list<std::string_view> comments) {
    // The given lines replace whatever comment text the document's file contents carried.
    VelocityFileContents contents = document.fileContents();
    contents.comments = commentLines(comments);
    return asText(writeVelocityFile(contents));
}

// The control-change list of the window: "none", then the controllers, so controller n is n + 1.
constexpr int controllerItem(int controller) {
    // For example, controller 2 gives item 3, because item 0 of the list is "none".
    return controller + 1;
}
// The channel value handed to setCcChannel so that the assignment covers every channel.
constexpr int kAllChannels = 16;

std::string controllerVelocities() {
    VelocityDocument document;
    // setCcNumber takes the list item and not the controller number, hence the conversion.
    document.setCcNumber(controllerItem(2));
    // The offset of 20 is added to the controller's value.
    document.setCcOffset(20);
    document.setCcChannel(kAllChannels);
    return velocityDocument(
        document,
        {
            "Example 1: applying a CC value to velocities",
            "",
            "The notes take their velocity from the breath controller (Control Change #2) instead "
            "of from the keys:",
            "the Ombrel uses the controller's current value plus an offset of 20 as the velocity "
            "of "
            "each note, on all channels,",
            "so even a gentle breath gives notes that can be heard.",
            "The boxes of the channels show CC while the control-change assignment covers them.",
        });
}

std::string curvesPerChannel() {
    VelocityDocument document;
    // Only channels 1, 2, 3 and 10 get a curve; the others keep none.
    document.assignCurve(1, 33);
    document.assignCurve(2, 13);
    document.assignCurve(3, 22);
    document.assignCurve(10, 5);
    return velocityDocument(
        document,
        {
            "Example 2: applying curves to different channels",
            "",
            "Channel 1 (piano): preset 33, a straight line that reaches 127 already at an input "
            "velocity of 112.",
            "Channel 2 (strings): preset 13, a straight line up to 112, a little softer than "
            "played.",
            "Channel 3 (bass): preset 22, a curve that lifts the soft notes and ends at 127.",
            "Channel 10 (drums): preset 5, every hit at the full velocity of 127.",
            "All other channels have no curve and keep the velocities they were played with.",
            "Double-click a channel's box to choose another curve for it.",
        });
}

std::string userCurveEverywhere() {
    VelocityDocument document;
    WorkCurve curve(document.userCurve());
    // Twelve BendUp steps are made on a working copy of the document's user curve. The document
    // does not change until setUserCurve stores the result.
    for (int press = 0; press < 12; ++press) {
        curve.apply(CurveOperation::BendUp);
    }
    document.setUserCurve(curve.toUserCurve());
    // The user curve is named by its curve number, and the curve bent above was stored just before
    // this call.
    document.assignCurveToAll(curvenumber::user);
    return velocityDocument(
        document,
        {
            "Example 3: applying the user curve to all channels",
            "",
            "The user curve, made from the straight line by pressing Bend Up twelve times in the "
            "User Curve dialog, lifts",
            "the soft and middle velocities and keeps the loudest at the top: a lighter touch for "
            "a keyboard that feels heavy.",
            "It is applied to all 16 channels (Apply to All Channels in the Curve Assign dialog).",
            "Press Edit... to shape the curve further, by the buttons or by drawing it with the "
            "mouse.",
        });
}

std::string maximumVelocity() {
    VelocityDocument document;
    // The same preset is assigned to every channel.
    document.assignCurveToAll(38);
    return velocityDocument(
        document,
        {
            "Example 4: correcting maximum velocity limitations",
            "",
            "Some keyboards never send a velocity above about 104, however hard the keys are "
            "struck, so the loudest sounds of a",
            "module are out of reach. Preset 38 is a straight line that reaches 127 at an input "
            "velocity of 104, on all channels.",
            "Presets 36 to 40 all reach 127 at 104: 36 and 37 lift the soft notes more, 39 and 40 "
            "less.",
            "For a keyboard that stops at 112 or 120, take presets 31 to 35 or 26 to 30 instead.",
        });
}

}  // namespace

std::vector<ShippedExample> velocityExamples() {
    // Each resource name is paired with its builder; the builders are stored here, not called.
    return {
        {"OmbrelExample1", controllerVelocities},
        {"OmbrelExample2", curvesPerChannel},
        {"OmbrelExample3", userCurveEverywhere},
        {"OmbrelExample4", maximumVelocity},
    };
}

}  // namespace corlinth::documents
