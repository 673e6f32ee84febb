/*
 * Keeps the velocity editor's settings, checks every value that enters them, and turns them into
 * file contents, box texts and transmission steps. Each setter checks its range, copies the old
 * value of its own kind into that kind's undo copy, then records its kind through recordChange.
 * undo first sets the other kinds' undo copies equal to their current values, then swaps every
 * current value with its copy, so only the last change is reverted and a second call restores it.
 * load and markSaved reset the undo state, and comments keep their own undo in StructuredComments.
 * The velocitywindow functions map window coordinates to boxes and the user curve to picture
 * points.
 */
#include "core/products/velocity/VelocityDocument.h"

#include <stdexcept>

#include "core/products/common/MidiLists.h"
#include "core/products/velocity/VelocityMessages.h"
#include "core/products/velocity/VelocityTexts.h"

namespace corlinth {
namespace {

// Channels are 1-based here, and indexing into the arrays subtracts one.
void checkChannel(int channel) {
    if (channel < 1 || channel > VelocityDocument::channelCount) {
        throw std::out_of_range("MIDI channel outside 1..16");
    }
}

// Accepts curvenumber::none up to the last preset, which the exception text gives as -1..40, with
// 0 the user curve.
void checkCurve(int curve) {
    if (curve < curvenumber::none || curve > curvenumber::lastPreset) {
        throw std::out_of_range("curve number outside -1..40");
    }
}

void checkRange(int value, int low, int high, const char* what) {
    if (value < low || value > high) {
        throw std::out_of_range(what);
    }
}

}  // namespace

// Goes through load, so a new document gets the same checks and cleared undo state as a loaded
// one. The default contents must pass those checks, or construction throws.
VelocityDocument::VelocityDocument() {
    clear();
}

void VelocityDocument::clear() {
    load(VelocityFileContents{});
}

void VelocityDocument::load(const VelocityFileContents& contents) {
    // All checks run before any member is assigned, so an out_of_range from bad contents leaves
    // the document as it was. The user curve is taken as it is.
    for (const int curve : contents.channelCurve) {
        checkCurve(curve);
    }
    // 128 is allowed because ccNumber is the controller number plus one, and 0 means no
    // assignment.
    checkRange(contents.ccNumber, 0, 128, "controller outside 0..128");
    checkRange(contents.ccOffset, 0, 127, "offset outside 0..127");
    checkRange(contents.ccChannel, 0, ccChannelAll, "channel outside 0..16");
    m_channelCurve = contents.channelCurve;
    m_userCurve = contents.userCurve;
    m_ccNumber = contents.ccNumber;
    m_ccOffset = contents.ccOffset;
    m_ccChannel = contents.ccChannel;
    m_comments.load(contents.comments);
    // The undo copies equal the current values, so Undo can never bring back a value from before
    // the load.
    m_channelCurveUndo = m_channelCurve;
    m_userCurveUndo = m_userCurve;
    m_ccNumberUndo = m_ccNumber;
    m_ccOffsetUndo = m_ccOffset;
    m_ccChannelUndo = m_ccChannel;
    m_lastChange = Change::None;
    m_settingsChanged = false;
    m_undoEnabled = false;
}

VelocityFileContents VelocityDocument::fileContents() const {
    VelocityFileContents contents;
    contents.channelCurve = m_channelCurve;
    contents.userCurve = m_userCurve;
    contents.ccNumber = m_ccNumber;
    contents.ccOffset = m_ccOffset;
    contents.ccChannel = m_ccChannel;
    contents.comments = m_comments.text();
    return contents;
}

// The settings stay as they are. Only the changed flags and Undo are reset, so canUndo is false
// until the next edit.
void VelocityDocument::markSaved() {
    m_settingsChanged = false;
    m_undoEnabled = false;
    m_comments.markSaved();
}

int VelocityDocument::channelCurve(int channel) const {
    checkChannel(channel);
    return m_channelCurve[static_cast<std::size_t>(channel - 1)];
}

// Used by every setter but not by editComments. Comment edits enable Undo but leave
// m_settingsChanged alone, and changePrompt reads their modified state from the comments object.
void VelocityDocument::recordChange(Change kind) {
    m_lastChange = kind;
    m_settingsChanged = true;
    m_undoEnabled = true;
}

void VelocityDocument::assignCurve(int channel, int curve) {
    checkChannel(channel);
    checkCurve(curve);
    // The whole array is copied, so Undo restores all 16 channels at once; assignCurveToAll does
    // the same.
    m_channelCurveUndo = m_channelCurve;
    m_channelCurve[static_cast<std::size_t>(channel - 1)] = curve;
    recordChange(Change::Assignments);
}

void VelocityDocument::assignCurveToAll(int curve) {
    checkCurve(curve);
    m_channelCurveUndo = m_channelCurve;
    m_channelCurve.fill(curve);
    recordChange(Change::Assignments);
}

void VelocityDocument::setUserCurve(const UserCurve& curve) {
    m_userCurveUndo = m_userCurve;
    m_userCurve = curve;
    recordChange(Change::UserCurve);
}

void VelocityDocument::setCcNumber(int number) {
    checkRange(number, 0, 128, "controller outside 0..128");
    m_ccNumberUndo = m_ccNumber;
    m_ccNumber = number;
    recordChange(Change::CcNumber);
}

void VelocityDocument::setCcOffset(int offset) {
    checkRange(offset, 0, 127, "offset outside 0..127");
    m_ccOffsetUndo = m_ccOffset;
    m_ccOffset = offset;
    recordChange(Change::CcOffset);
}

void VelocityDocument::setCcChannel(int channel) {
    checkRange(channel, 0, ccChannelAll, "channel outside 0..16");
    m_ccChannelUndo = m_ccChannel;
    m_ccChannel = channel;
    recordChange(Change::CcChannel);
}

void VelocityDocument::editComments(std::string_view newText) {
    m_comments.edit(newText);
    m_lastChange = Change::Comments;
    m_undoEnabled = true;
}

VelocityDocument::Change VelocityDocument::undo() {
    if (!m_undoEnabled) {
        return Change::None;
    }
    // The comments object reverts its own text, and the settings and their undo copies are not
    // touched.
    if (m_lastChange == Change::Comments) {
        m_comments.undo();
        return Change::Comments;
    }
    // There is nothing to revert when no setting has changed since the last load or save.
    if (!m_settingsChanged || m_lastChange == Change::None) {
        return Change::None;
    }
    // Only the last change can be undone; the other kinds forget their previous values, so
    // that a later Undo of one of them cannot bring back a value from before this change.
    if (m_lastChange != Change::Assignments) {
        m_channelCurveUndo = m_channelCurve;
    }
    if (m_lastChange != Change::UserCurve) {
        m_userCurveUndo = m_userCurve;
    }
    if (m_lastChange != Change::CcNumber) {
        m_ccNumberUndo = m_ccNumber;
    }
    if (m_lastChange != Change::CcOffset) {
        m_ccOffsetUndo = m_ccOffset;
    }
    if (m_lastChange != Change::CcChannel) {
        m_ccChannelUndo = m_ccChannel;
    }
    // Example: setting ccNumber from 5 to 12 leaves 12 current and 5 as the copy. This swap makes
    // 5 current, and a second Undo swaps 12 back. The other kinds swap equal values.
    std::swap(m_channelCurve, m_channelCurveUndo);
    std::swap(m_userCurve, m_userCurveUndo);
    std::swap(m_ccNumber, m_ccNumberUndo);
    std::swap(m_ccOffset, m_ccOffsetUndo);
    std::swap(m_ccChannel, m_ccChannelUndo);
    return m_lastChange;
}

std::optional<std::string_view> VelocityDocument::changePrompt() const {
    return structuredChangePrompt(m_settingsChanged, m_comments.isModified());
}

std::string VelocityDocument::assignmentBoxText(int channel) const {
    const int curve = channelCurve(channel);
    // ccChannel is 0-based (or ccChannelAll) while channel is 1-based. With ccChannel 2, the box
    // of channel 3 shows the control-change text whatever curve it has.
    if (m_ccNumber != 0 && (m_ccChannel == ccChannelAll || m_ccChannel == channel - 1)) {
        return std::string(texts::velocity::boxControlChange);
    }
    if (curve == curvenumber::none) {
        return std::string(texts::velocity::none);
    }
    if (curve == curvenumber::user) {
        return std::string(texts::velocity::boxUser);
    }
    return std::string(texts::velocity::boxPresetPrefix) + std::to_string(curve);
}

std::vector<std::optional<Bytes>> VelocityDocument::sendingSteps() const {
    std::vector<std::optional<Bytes>> steps;
    // Reserves one start message, 16 channel steps, the control change and the announcement, plus
    // one step per user-curve point.
    steps.reserve(1 + channelCount + 2 + UserCurve::inputCount);
    steps.emplace_back(velocityStartMessage());
    for (int channel = 1; channel <= channelCount; ++channel) {
        const int curve = channelCurve(channel);
        // A channel with no curve keeps a nullopt step, so later step numbers never shift.
        steps.push_back(curve == curvenumber::none
                            ? std::nullopt
                            : std::optional<Bytes>(curveAssignmentMessage(curve, channel)));
    }
    steps.push_back(m_ccNumber == 0 ? std::nullopt
                                    : std::optional<Bytes>(controlChangeAssignmentMessage(
                                          m_ccNumber, m_ccOffset, m_ccChannel)));
    steps.emplace_back(userCurveFollowsMessage());
    for (int input = 1; input <= UserCurve::inputCount; ++input) {
        // The user curve is indexed by input velocity from 1, not from 0.
        steps.emplace_back(userCurvePointMessage(m_userCurve[input]));
    }
    return steps;
}

namespace velocitywindow {

// Example: x = 50 lies 41 past the left edge. That gives box 41 / 37 = 1 with remainder 4 < 33, so
// channel 2. For x = 43 the remainder is 34, which falls in the gap, so the result is nullopt.
std::optional<int> assignmentBoxAt(int x, int y) {
    constexpr int left = 9;
    constexpr int width = 33;
    constexpr int pitch = 37;
    constexpr int top = 33;
    constexpr int bottom = 50;
    if (y < top || y > bottom || x < left) {
        return std::nullopt;
    }
    const int box = (x - left) / pitch;
    // From x - 9 = 592 onward the index reaches 16, past the last box, so nothing is found.
    if (box >= VelocityDocument::channelCount || (x - left) % pitch >= width) {
        return std::nullopt;
    }
    return box + 1;
}

std::vector<std::string> controllerListItems() {
    std::vector<std::string> items{std::string(texts::velocity::none)};
    const std::vector<std::string>& controllers = controllerItems();
    items.insert(items.end(), controllers.begin(), controllers.end());
    return items;
}

std::vector<std::pair<int, int>> userCurvePicture(const UserCurve& curve) {
    // Starts at the bottom-left corner (0, pictureScale). Since y grows downward, a higher value
    // is drawn higher.
    std::vector<std::pair<int, int>> points{{0, pictureScale}};
    for (int v = 1; v <= UserCurve::inputCount; ++v) {
        // Integer scaling by 83/127: input 64 with value 64 gives x = 5312 / 127 = 41 and y = 83 -
        // 41 = 42, and input 127 with value 127 reaches (83, 0).
        points.emplace_back(v * pictureScale / 127, pictureScale - curve[v] * pictureScale / 127);
    }
    return points;
}

}  // namespace velocitywindow
}  // namespace corlinth
