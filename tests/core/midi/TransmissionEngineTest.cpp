/*
 * Drives the transmission engine against a virtual clock, a recording MIDI port and a recording
 * view, which all write timestamped entries such as "539 long F0 …" into one shared event log,
 * then compares that log with the exact expected sequence. The fixture builds the engine for a
 * named product and platform mode and routes every clock timer to the engine's timerFired. pressAt
 * moves the clock to an absolute time before pressing, and finish runs every pending timer and
 * checks that the engine is at rest with the port closed. Text documents, structured steps and
 * firmware mode are each checked by the times at which the port receives messages, and a table of
 * failure cases covers opening, sending and closing faults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ProductRegistry.h"
#include "core/midi/FirmwareFileBuilder.h"
#include "core/midi/TransmissionEngine.h"
#include "core/midi/TransmissionRecorder.h"
#include "core/midi/TransmissionTexts.h"
#include "core/midi/VirtualClock.h"

namespace corlinth {
namespace {

using testing::EventLog;
using testing::RecordingMidiOutput;
using testing::RecordingView;
using Log = std::vector<std::string>;

// Two system exclusive lines used as whole steps. In Windows mode each one goes out as a single
// long message, so its text appears unchanged after "long" in the expected logs.
const std::string kLineA = "F0 00 00 50 04 02 40 7F 00 F7";
const std::string kLineC = "F0 00 00 50 04 00 01 00 F7";

// The document of three steps: A, two short messages, C.
const std::vector<std::string> kThreeSteps{
    kLineA, "{ Control Change 64 }", "", "B0 07 00", "90 3C 40", "", kLineC,
};

// Takes the first log by value, so shared constants such as kOpened stay unchanged when a test
// extends them with its own entries.
Log joined(Log first, const Log& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Keeps only caption changes with their times. This lets a test check what the button said without
// pinning every caret, port and warning entry.
Log captions(const Log& entries) {
    Log out;
    for (const std::string& e : entries) {
        if (e.find(" caption ") != std::string::npos) {
            out.push_back(e);
        }
    }
    return out;
}

// The result of decode is dereferenced without a check, so this file must decode with 0x17. That
// is the same byte the first message carries at index 4. The three messages later reappear at the
// end of the firmware log; the three-byte one goes out as a short message.
FirmwareImage hennicFirmware() {
    testing::FirmwareFile file;
    file.messages = {{0xF0, 0x00, 0x00, 0x50, 0x17, 0x01, 0x02, 0x03, 0xF7},
                     {0xF0, 0x10, 0xF7},
                     {0xF0, 0x7F, 0x7F, 0xF7}};
    return *FirmwareImage::decode(file.build(), 0x17);
}

// The counting pass has opened the port.
const Log kOpened{"0 caption Transmit Settings", "0 caret start", "0 caption -", "0 open 3"};

// The tests build the engine with make or makeText, then call pressAt, then finish or
// runUntilIdle. They read the outcome from log.entries, view.highlights and sendTimes.
class TransmissionEngineTest : public ::testing::Test {
  public:
    // Unless overridden, the engine is built for Pirrow in Windows mode. findProduct's result is
    // dereferenced, so the product name must be registered.
    void make(std::string_view product = "Pirrow", PlatformMode mode = PlatformMode::Windows) {
        // emplace builds the engine in place, so a test can choose the product and mode after the
        // fixture exists. Calling make again replaces the previous engine.
        engine.emplace(port, clock, view, *findProduct(product), mode);
        // The handler reads engine at fire time, so timers the clock fires always reach the
        // current engine.
        clock.setHandler([this](TransmissionTimer t) { engine->timerFired(t); });
        // Clearing the log here keeps construction output out of every expected sequence, so logs
        // start at the press.
        log.entries.clear();
    }
    void makeText(const std::vector<std::string>& lines, std::string_view product = "Pirrow",
                  PlatformMode mode = PlatformMode::Windows) {
        make(product, mode);
        // An ASSERT in a helper returns only from the helper. The test body still runs on, but
        // gtest marks the test failed if the document is rejected.
        ASSERT_TRUE(engine->setTextDocument(lines));
    }
    // t is an absolute time: the clock advances by t minus now. The default port has number 3,
    // which is why the logs read "open 3".
    void pressAt(std::int64_t t, const MidiPort& chosen = {"USB MIDI", 3}) {
        // Advancing first lets any timers due before t fire, so the press meets the engine in the
        // state it would have reached by then.
        clock.advanceBy(t - clock.now());
        engine->press(chosen);
    }
    void finish() {
        // runUntilIdle must return true before the rest-state checks mean anything.
        ASSERT_TRUE(clock.runUntilIdle());
        EXPECT_FALSE(engine->isTransmitting());
        EXPECT_FALSE(port.isOpen());
    }
    // The times at which the port received something, one per call.
    std::vector<std::int64_t> sendTimes() const {
        std::vector<std::int64_t> times;
        for (const std::string& e : log.entries) {
            if (e.find(" short ") != std::string::npos || e.find(" long ") != std::string::npos) {
                // stoll stops at the first space, so only the leading time of an entry such as
                // "2872 short B0 07 00" is read.
                times.push_back(std::stoll(e));
            }
        }
        return times;
    }

    // Members are initialised in declaration order. The clock must come before the log, and the
    // log before the port and view, because each later member is built from the earlier ones.
    VirtualClock clock;
    EventLog log{clock};
    RecordingMidiOutput port{log};
    RecordingView view{log, clock};
    std::optional<TransmissionEngine> engine;
};

TEST_F(TransmissionEngineTest, ShortMessagesRideAlongAndTheCaptionCountsTheSteps) {
    makeText(kThreeSteps);
    pressAt(0);
    // From 539, the shorts follow 2333 ms later at 2872, and C 1333 ms after that at 4205. The
    // completion text comes 400 ms after the last send (4605), the close 100 ms later (4705), and
    // the caption returns 3000 ms after the completion text (7605).
    finish();
    // The counting pass takes 537 ms and 2 ms and sends nothing; then A goes out at once, the
    // two short messages together after Pirrow's first-message interval, C 1333 ms later.
    EXPECT_EQ(log.entries, joined(kOpened, {
                                               "539 caret end",
                                               "539 caret start",
                                               "539 long F0 00 00 50 04 02 40 7F 00 F7",
                                               "539 caption Sending 1 of 3  (click to cancel)",
                                               "2872 short B0 07 00",
                                               "2872 short 90 3C 40",
                                               "2872 caption Sending 2 of 3  (click to cancel)",
                                               "4205 long F0 00 00 50 04 00 01 00 F7",
                                               "4205 caret end",
                                               "4205 caption Sending 3 of 3  (click to cancel)",
                                               "4605 caption T r a n s m i t   C o m p l e t e !",
                                               "4705 close",
                                               "7605 caption Transmit Settings",
                                           }));
    // Each pass selects the line being sent, counting a line break as two characters.
    EXPECT_EQ(view.highlights, (Log{
                                   "0 line 0 (0, 29)",
                                   "537 line 3 (56, 8)",
                                   "537 line 4 (66, 8)",
                                   "539 line 6 (78, 26)",
                                   "539 line 0 (0, 29)",
                                   "2872 line 3 (56, 8)",
                                   "2872 line 4 (66, 8)",
                                   "4205 line 6 (78, 26)",
                               }));
    // Three steps, because the two short messages sit in one paragraph with no blank line between
    // them, and the comment line adds no step.
    EXPECT_EQ(engine->state().total, 3);
}

// With a single step, the log shows the message going out at 0 with no counting delay. The same
// offsets as before follow: completion at 400, close at 500, caption back at 3400.
TEST_F(TransmissionEngineTest, OneMessageGoesOutAtThePressAndCompletes400msLater) {
    makeText({kLineA, "{ Control Change 64 }"});
    pressAt(0);
    finish();
    EXPECT_EQ(log.entries, joined(kOpened, {
                                               "0 caret end",
                                               "0 caption Sending 1 of 1  (click to cancel)",
                                               "0 caret start",
                                               "0 long F0 00 00 50 04 02 40 7F 00 F7",
                                               "0 caret end",
                                               "400 caption T r a n s m i t   C o m p l e t e !",
                                               "500 close",
                                               "3400 caption Transmit Settings",
                                           }));
}

// sends holds the expected absolute send times of the three-step document for that product.
struct IntervalCase {
    const char* product;
    std::vector<std::int64_t> sends;
};

class FirstMessageInterval : public TransmissionEngineTest,
                             public ::testing::WithParamInterface<IntervalCase> {};

// Three single-message steps separated by blank lines. Only the gap after the first message
// changes between products; the gap after that is always 1333 ms.
TEST_P(FirstMessageInterval, FollowsTheFirstMessageThen1333ms) {
    makeText({kLineA, "", kLineC, "", kLineA}, GetParam().product);
    pressAt(0);
    finish();
    EXPECT_EQ(sendTimes(), GetParam().sends);
}

// The first-message intervals are Pirrow 2333, Kelto 4333 and Hennic 1333. Kelto, for example: 539
// + 4333 = 4872, then 4872 + 1333 = 6205.
INSTANTIATE_TEST_SUITE_P(Products, FirstMessageInterval,
                         ::testing::Values(IntervalCase{"Pirrow", {539, 2872, 4205}},
                                           IntervalCase{"Kelto", {539, 4872, 6205}},
                                           IntervalCase{"Hennic", {539, 1872, 3205}}),
                         [](const auto& info) { return std::string(info.param.product); });

// A real port and window take time: here each message 2 ms to hand over, and each caption, each
// line shown and each bringing forward of the window 3 ms. The pause counts from the moment the
// last message of a tick was handed over: the work after it in the tick does not lengthen the
// pause, and the sending itself does not shorten it.
class PacingWithWork : public TransmissionEngineTest {
  public:
    // The clock times at which one port hand-over began and ended.
    struct Sent {
        std::int64_t from;
        std::int64_t to;
    };
    // Both hooks make the real work cost clock time, so a test can measure the pause between
    // hand-overs rather than between ticks.
    void takeTime() {
        port.whileSending = [this] {
            const std::int64_t from = clock.now();
            clock.spend(2);
            sent.push_back({from, clock.now()});
        };
        view.whileUpdating = [this] { clock.spend(3); };
    }
    // From the end of one hand-over to the start of the next.
    std::int64_t pauseBefore(std::size_t k) const { return sent[k].from - sent[k - 1].to; }

    std::vector<Sent> sent;
};

TEST_F(PacingWithWork, APauseCountsFromTheLastHandOverOfTheTickBefore) {
    makeText(kThreeSteps);
    takeTime();
    pressAt(0);
    finish();
    // A, the two shorts sharing one tick, and C.
    ASSERT_EQ(sent.size(), 4u);
    // A; B0 07 00 and 90 3C 40 after Pirrow's first-message interval; C after 1333 ms, counted
    // from the last message of the tick before.
    EXPECT_EQ(pauseBefore(1), 2333);
    // C's pause is measured from the end of 90 3C 40, the last hand-over of the previous tick, not
    // from the first. The 0 ms gap between the two shorts of one tick is not checked.
    EXPECT_EQ(pauseBefore(3), 1333);
}

TEST_F(PacingWithWork, TheFirmwareTicksCountFromTheirHandOverToo) {
    make("Hennic");
    ASSERT_TRUE(engine->enterFirmwareMode(hennicFirmware()));
    takeTime();
    pressAt(0);
    finish();
    // 199 update-mode requests followed by the 3 firmware messages, every one of them 50 ms after
    // the end of the previous hand-over.
    ASSERT_EQ(sent.size(), 199u + 3u);
    for (std::size_t k = 1; k < sent.size(); ++k) {
        EXPECT_EQ(pauseBefore(k), 50) << "before message " << k;
    }
}

struct SendCase {
    const char* name;
    PlatformMode mode;
    std::string line;
    Log sends;
};

class SendMessage : public TransmissionEngineTest,
                    public ::testing::WithParamInterface<SendCase> {};

// One test runs per mode and line. Only the port calls are compared, with the leading time
// removed.
TEST_P(SendMessage, HandsTheBytesToThePortAsTheModeWants) {
    const SendCase& c = GetParam();
    makeText({c.line}, "Pirrow", c.mode);
    pressAt(0);
    finish();
    Log sends;
    for (const std::string& e : log.entries) {
        if (e.find(" short ") != std::string::npos || e.find(" long ") != std::string::npos) {
            // Drops everything up to and including the first space, leaving "short …" or "long …"
            // to compare.
            sends.push_back(e.substr(e.find(' ') + 1));
        }
    }
    EXPECT_EQ(sends, c.sends);
}

// Returns F0, then 128 data bytes of 01, then F7: 130 bytes. The expected value calls it again and
// gets the same text.
std::string longSystemExclusive() {
    std::string line = "F0";
    for (int i = 0; i < 128; ++i) {
        line += " 01";
    }
    return line + " F7";
}

// In Mac mode, ten bytes split 3+3+3+1, so the fourth group takes two FE bytes, while twelve bytes
// split evenly and need none. In Windows mode, six short-message bytes exceed three and so go as
// one long message even though they are not system exclusive.
INSTANTIATE_TEST_SUITE_P(
    BothModes, SendMessage,
    ::testing::Values(
        // Mac mode: three-byte groups, the last one filled with two Active Sensing bytes.
        SendCase{"MacTenBytes",
                 PlatformMode::Mac,
                 "F0 00 00 50 04 00 01 02 03 F7",
                 {"short F0 00 00", "short 50 04 00", "short 01 02 03", "short F7 FE FE"}},
        SendCase{"MacTwelveBytes",
                 PlatformMode::Mac,
                 "F0 00 00 50 04 00 01 02 03 04 05 F7",
                 {"short F0 00 00", "short 50 04 00", "short 01 02 03", "short 04 05 F7"}},
        SendCase{"MacThreeBytes", PlatformMode::Mac, "B0 07 00", {"short B0 07 00"}},
        SendCase{"MacTwoBytes", PlatformMode::Mac, "C0 05", {"short C0 05 FE"}},
        // Windows mode: up to three bytes one short message, filled with 0 up to the length
        // its status byte calls for; longer ones whole.
        SendCase{"WindowsSystemExclusive",
                 PlatformMode::Windows,
                 "F0 00 00 50 04 00 01 02 03 F7",
                 {"long F0 00 00 50 04 00 01 02 03 F7"}},
        SendCase{"WindowsTwoBytes", PlatformMode::Windows, "C0 05", {"short C0 05"}},
        SendCase{"WindowsControlChangeFilled", PlatformMode::Windows, "B0 07", {"short B0 07 00"}},
        SendCase{"WindowsNoteOnFilled", PlatformMode::Windows, "90", {"short 90 00 00"}},
        SendCase{"WindowsPitchBendFilled", PlatformMode::Windows, "E0 00", {"short E0 00 00"}},
        SendCase{"WindowsChannelPressureFilled", PlatformMode::Windows, "D0", {"short D0 00"}},
        SendCase{"WindowsSongPositionFilled", PlatformMode::Windows, "F2 01", {"short F2 01 00"}},
        SendCase{"WindowsSongSelectFilled", PlatformMode::Windows, "F3", {"short F3 00"}},
        SendCase{"WindowsTimeCodeFilled", PlatformMode::Windows, "F1", {"short F1 00"}},
        SendCase{"WindowsTuneRequestAsItStands", PlatformMode::Windows, "F6", {"short F6"}},
        SendCase{"WindowsShortSystemExclusiveAsItStands",
                 PlatformMode::Windows,
                 "F0 10 F7",
                 {"short F0 10 F7"}},
        SendCase{"WindowsThreeProgramBytesAsTheyStand",
                 PlatformMode::Windows,
                 "C0 05 06",
                 {"short C0 05 06"}},
        // Mac mode's groups are filled as they always are, with Active Sensing.
        SendCase{"MacControlChangeNotFilled", PlatformMode::Mac, "B0 07", {"short B0 07 FE"}},
        SendCase{"WindowsSixShortBytes",
                 PlatformMode::Windows,
                 "90 3C 40 80 3C 00",
                 {"long 90 3C 40 80 3C 00"}},
        // 130 bytes: the two length bytes of the file form do not reach the port.
        SendCase{"WindowsTwoLengthBytes",
                 PlatformMode::Windows,
                 longSystemExclusive(),
                 {"long " + longSystemExclusive()}}),
    [](const auto& info) { return std::string(info.param.name); });

// A press from the end of a pass until the caption is back only restores the caption.
struct LatePressCase {
    // The second press comes this long after the first press at 0. afterwards holds every entry
    // from that press on.
    std::int64_t at;
    Log afterwards;
};

class PressAfterThePass : public TransmissionEngineTest,
                          public ::testing::WithParamInterface<LatePressCase> {};

TEST_P(PressAfterThePass, OnlyRestoresTheCaption) {
    makeText({kLineA});
    pressAt(0);
    // The clock stands at 0 after pressAt(0), so this relative step lands on the absolute time at.
    clock.advanceBy(GetParam().at);
    const std::size_t before = log.entries.size();
    // At 200 the completion text is still due at 400, yet it never appears. At 3399 the port has
    // already closed at 500, so no close follows.
    engine->press({"USB MIDI", 3});
    finish();
    // No pass, and no completion text later either.
    EXPECT_EQ(Log(log.entries.begin() + static_cast<std::ptrdiff_t>(before), log.entries.end()),
              GetParam().afterwards);
    // Only the first pass sent, at 0.
    EXPECT_EQ(sendTimes(), std::vector<std::int64_t>{0});
}

INSTANTIATE_TEST_SUITE_P(
    Times, PressAfterThePass,
    ::testing::Values(
        // Before the completion text, while it shows, and just before the caption returns.
        LatePressCase{200, {"200 caption Transmit Settings", "500 close"}},
        LatePressCase{450, {"450 caption Transmit Settings", "500 close"}},
        LatePressCase{3399, {"3399 caption Transmit Settings"}}));

TEST_F(TransmissionEngineTest, APressAfterTheCaptionIsBackStartsANewPass) {
    makeText({kLineA});
    pressAt(0);
    // 3400 is the moment the caption returns after a one-step pass (400 + 3000), so this press
    // starts a full second pass.
    pressAt(3400);
    finish();
    EXPECT_EQ(sendTimes(), (std::vector<std::int64_t>{0, 3400}));
}

TEST_F(TransmissionEngineTest, ASecondPressCancelsAtOnceAndThePortClosesLater) {
    makeText(kThreeSteps);
    pressAt(0);
    // By 1000 the counting pass has ended at 539 and A has gone out; the shorts are still due at
    // 2872.
    clock.advanceBy(1000);
    log.entries.clear();
    pressAt(1000);
    EXPECT_FALSE(engine->isTransmitting());
    // Cancelling stops the step timer at once. The close then comes 500 ms after the press.
    EXPECT_FALSE(engine->isTimerRunning(TransmissionTimer::Step));
    finish();
    EXPECT_EQ(log.entries, (Log{
                               "1000 caption Transmit Settings",
                               "1000 caret end",
                               "1500 close",
                           }));
}

TEST_F(TransmissionEngineTest, APressDuringTheCountingPassStopsItAndClosesThePort) {
    // Four single-message steps, so the counting pass is still running at 538.
    makeText({kLineA, kLineC, kLineA, kLineC});
    pressAt(0);
    clock.advanceBy(538);
    log.entries.clear();
    pressAt(538);
    finish();
    EXPECT_EQ(log.entries, (Log{
                               "538 caption Transmit Settings",
                               "538 caret end",
                               "1038 close",
                           }));
    // The next press must open the port again and send everything.
    EXPECT_FALSE(engine->state().counting);
    // And the next press opens the port again and sends everything.
    pressAt(5000);
    finish();
    // Counting sends nothing and the log was cleared at 538, so these four sends all come from the
    // new pass.
    EXPECT_EQ(sendTimes().size(), 4u);
}

TEST_F(TransmissionEngineTest, APressSoonAfterACancelClosesTheOldPortFirst) {
    makeText({kLineA, kLineC});
    pressAt(0);
    pressAt(1000);  // cancel; the port would close at 1500
    log.entries.clear();
    // The old port, due to close at 1500, is closed at once before the new one opens. The counting
    // pass starts here: 1200 + 537 = 1737, C follows at 1737 + 2333 = 4070, completion at 4470,
    // close at 4570, caption at 7470.
    pressAt(1200);
    finish();
    EXPECT_EQ(log.entries, (Log{
                               "1200 caption Transmit Settings",
                               "1200 caret start",
                               "1200 caption -",
                               "1200 close",
                               "1200 open 3",
                               "1737 caret end",
                               "1737 caret start",
                               "1737 long F0 00 00 50 04 02 40 7F 00 F7",
                               "1737 caption Sending 1 of 2  (click to cancel)",
                               "4070 long F0 00 00 50 04 00 01 00 F7",
                               "4070 caret end",
                               "4070 caption Sending 2 of 2  (click to cancel)",
                               "4470 caption T r a n s m i t   C o m p l e t e !",
                               "4570 close",
                               "7470 caption Transmit Settings",
                           }));
}

TEST_F(TransmissionEngineTest, WhenTheOldPortWillNotCloseThePressOnlyGivesTheWarning) {
    makeText(kThreeSteps);
    pressAt(0);
    pressAt(1000);  // cancel; the port would close at 1500
    // Set after the cancel, so the delayed close of the old port is the one that fails.
    port.failClose = true;
    log.entries.clear();
    pressAt(1200);
    finish();
    // No pass starts behind the message: nothing opened, nothing sent, no caption counting.
    EXPECT_EQ(log.entries, (Log{
                               "1200 caption Transmit Settings",
                               "1200 caret start",
                               "1200 caption -",
                               "1200 close",
                               "1200 warning Error closing MIDI output device",
                               "1200 caption Transmit Settings",
                           }));
    EXPECT_FALSE(engine->state().counting);
    // Once the message is closed, the next press sends the whole document.
    view.boxVisible = false;
    port.failClose = false;
    log.entries.clear();
    pressAt(5000);
    finish();
    EXPECT_EQ(sendTimes().size(), 4u);
    // Only checks that the first step's caption appears at 5000 + 539, without pinning the rest of
    // the log.
    const Log shown = captions(log.entries);
    EXPECT_NE(
        std::find(shown.begin(), shown.end(), "5539 caption Sending 1 of 3  (click to cancel)"),
        shown.end());
}

TEST_F(TransmissionEngineTest, ADocumentWithoutMessagesReturnsToRestAndClosesThePort) {
    // A braced comment, a blank line and a parenthesised line carry no bytes to send.
    makeText({"{ only a comment }", "", "( and another )"});
    pressAt(0);
    // The engine returns to rest during the press itself. The port it opened still closes 500 ms
    // later.
    EXPECT_FALSE(engine->isTransmitting());
    finish();
    EXPECT_EQ(log.entries, (Log{
                               "0 caption Transmit Settings",
                               "0 caret start",
                               "0 caption -",
                               "0 open 3",
                               "0 caption Transmit Settings",
                               "500 close",
                           }));
    // A second press repeats the same open-then-close pattern, ending 500 ms later.
    pressAt(1000);
    finish();
    EXPECT_EQ(log.entries.back(), "1500 close");
}

TEST_F(TransmissionEngineTest, ClosingTheWindowStopsThePassAndThePortClosesLater) {
    makeText(kThreeSteps);
    pressAt(0);
    clock.advanceBy(538);  // still counting
    log.entries.clear();
    // Unlike a press during counting, closing the window logs no caret end. The close still
    // follows 500 ms later.
    engine->windowClosed();
    finish();
    EXPECT_EQ(log.entries, (Log{"538 caption Transmit Settings", "1038 close"}));
}

// A rule unit's catalogue reads its placeholders as 00 for sending.
class PlaceholderCatalogue final : public TextCatalogue {
  public:
    std::string_view dialogFor(const Bytes&) const override { return {}; }
    std::span<const SettingMenuItem> settingMenu() const override { return {}; }
    Bytes bytesForSending(std::string_view line) const override {
        std::string text(line);
        // Each search starts again from the beginning. Each "xx" becomes "00", which contains no
        // "xx", so the loop ends.
        for (std::size_t at = text.find("xx"); at != std::string::npos; at = text.find("xx")) {
            text.replace(at, 2, "00");
        }
        return parseLine(text);
    }
};

TEST_F(TransmissionEngineTest, ReadsTheLinesAsTheProductsCatalogueDoes) {
    const PlaceholderCatalogue catalogue;
    make("Vantrel");
    // The catalogue is a local and must outlive the pass, which finish completes before the test
    // ends.
    ASSERT_TRUE(engine->setTextDocument({"F0 00 00 50 29 10 xx 7F F7"}, sendingParser(&catalogue)));
    pressAt(0);
    finish();
    // Index 7 follows the one-step pattern: the four kOpened entries, then caret end, caption,
    // caret start, and then the send.
    EXPECT_EQ(log.entries[7], "0 long F0 00 00 50 29 10 00 7F F7");
}

// ---- failures ----

struct FailureCase {
    const char* name;
    // Builds the engine and sets up the fault. It must leave pending timers for runUntilIdle to
    // run.
    std::function<void(TransmissionEngineTest&)> prepare;
    Log expected;
};

class TransmissionFailure : public TransmissionEngineTest,
                            public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TransmissionFailure, GivesTheProgramsMessageAndEndsCleanly) {
    // make clears the log, so the comparison starts at the press.
    GetParam().prepare(*this);
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(log.entries, GetParam().expected);
    EXPECT_FALSE(engine->isTransmitting());
    EXPECT_FALSE(port.isOpen());
}

const std::vector<std::string> kTwoSteps{kLineA, "", kLineC};

// The two-step document pressed at 0, the port failing as `fail` makes it.
std::function<void(TransmissionEngineTest&)> twoSteps(
    std::function<void(RecordingMidiOutput&)> fail) {
    // fail is applied to the port after the document is set and before the press, so the fault is
    // already in place for the whole pass.
    return [fail](TransmissionEngineTest& t) {
        t.makeText(kTwoSteps);
        fail(t.port);
        t.pressAt(0);
    };
}

// It took 537 ms, and the real pass has sent the first message.
const Log kFirstSent =
    joined(kOpened, {"537 caret end", "537 caret start", "537 long F0 00 00 50 04 02 40 7F 00 F7"});
// And the second one, without fault, up to the completion text.
const Log kTwoStepsSent =
    joined(kFirstSent,
           {"537 caption Sending 1 of 2  (click to cancel)", "2870 long F0 00 00 50 04 00 01 00 F7",
            "2870 caret end", "2870 caption Sending 2 of 2  (click to cancel)",
            "3270 caption T r a n s m i t   C o m p l e t e !"});

// Eleven slots with only the even ones filled: six messages at indices 0 to 10, each carrying its
// index as one byte. The odd slots are left empty.
std::vector<std::optional<Bytes>> daskinSteps() {
    std::vector<std::optional<Bytes>> steps(11);
    for (std::size_t i = 0; i < steps.size(); i += 2) {
        steps[i] = Bytes{0xF0, 0x00, 0x00, 0x50, 0x01, static_cast<Byte>(i), 0xF7};
    }
    return steps;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TransmissionFailure,
    ::testing::Values(
        FailureCase{"NoPortChosen",
                    [](auto& t) {
                        t.makeText(kTwoSteps);
                        // An empty MidiPort yields an information message and no open.
                        t.pressAt(0, MidiPort{});
                    },
                    {"0 caption Transmit Settings", "0 information No MIDI interfaces detected"}},
        FailureCase{"OpeningFails", twoSteps([](auto& port) { port.failOpen = true; }),
                    joined(kOpened, {"0 warning Error opening MIDI output device",
                                     "0 caption Transmit Settings"})},
        // The port closes at once, the pass ends at the step, no completion text.
        FailureCase{"SendingFails", twoSteps([](auto& port) { port.failingSends = {1}; }),
                    joined(kFirstSent, {"537 caption Sending 1 of 2  (click to cancel)",
                                        "2870 long F0 00 00 50 04 00 01 00 F7", "2870 close",
                                        "2870 warning Error sending MIDI data", "2870 caret end",
                                        "2870 caption Sending 2 of 2  (click to cancel)",
                                        "5870 caption Transmit Settings"})},
        FailureCase{
            "SendingTheFirstMessageFails", twoSteps([](auto& port) { port.failingSends = {0}; }),
            joined(kFirstSent, {"537 close", "537 warning Error sending MIDI data", "537 caret end",
                                "537 caption Sending 1 of 2  (click to cancel)",
                                "3537 caption Transmit Settings"})},
        // A one-step document that fails shows no completion text either.
        FailureCase{"MacModeStopsAtTheFailingGroup",
                    [](auto& t) {
                        t.makeText({"F0 00 00 50 04 00 01 02 03 F7"}, "Pirrow", PlatformMode::Mac);
                        // failingSends appears to hold zero-based indexes of port calls: {1} fails
                        // the second group, and the last two groups are never sent.
                        t.port.failingSends = {1};
                        t.pressAt(0);
                    },
                    joined(kOpened, {"0 caret end", "0 caption Sending 1 of 1  (click to cancel)",
                                     "0 caret start", "0 short F0 00 00", "0 short 50 04 00",
                                     "0 close", "0 warning Error sending MIDI data", "0 caret end",
                                     "3000 caption Transmit Settings"})},
        FailureCase{
            "StructuredSendingFails",
            [](auto& t) {
                // The second message, at 577, fails. The caption returns 3000 ms later at 3577.
                t.make("Daskin");
                t.engine->setStructuredSteps(daskinSteps(), daskinProfile);
                t.port.failingSends = {1};
                t.pressAt(0);
            },
            {"0 caption Transmit Settings", "0 caption -", "0 open 3",
             "537 long F0 00 00 50 01 00 F7", "537 caption Transmitting...  (click to cancel)",
             "557 caption Transmitting...  (click to cancel)", "577 long F0 00 00 50 01 02 F7",
             "577 close", "577 warning Error sending MIDI data", "577 caret end",
             "577 caption Transmitting...  (click to cancel)", "3577 caption Transmit Settings"}},
        FailureCase{
            "ClosingFails", twoSteps([](auto& port) { port.failClose = true; }),
            joined(kTwoStepsSent, {"3370 close", "3370 warning Error closing MIDI output device",
                                   "6270 caption Transmit Settings"})},
        FailureCase{"FirmwareOpeningFails",
                    [](auto& t) {
                        t.make("Hennic");
                        t.engine->enterFirmwareMode(hennicFirmware());
                        // The port opens at the first 50 ms firmware tick, not at the press, so
                        // the failure shows at 50.
                        t.port.failOpen = true;
                        t.pressAt(0);
                    },
                    {"0 caption Start Firmware Update", "50 open 3",
                     "50 warning Error opening MIDI output device"}},
        // The update stops at the failure instead of sending on into a closed port.
        FailureCase{"FirmwareSendingFails",
                    [](auto& t) {
                        t.make("Hennic");
                        t.engine->enterFirmwareMode(hennicFirmware());
                        // The third call is the third update-mode request, at 200, so no further
                        // requests follow it.
                        t.port.failingSends = {2};
                        t.pressAt(0);
                    },
                    {"0 caption Start Firmware Update", "50 open 3",
                     "50 caption Starting in 10 seconds...", "100 long F0 00 00 50 17 75 F7",
                     "150 long F0 00 00 50 17 75 F7", "200 long F0 00 00 50 17 75 F7", "200 close",
                     "200 warning Error sending MIDI data", "3200 caption Start Firmware Update"}},
        // Closing fails while another message is showing: that message is enough.
        FailureCase{"ClosingFailsUnderAnotherMessage",
                    [](auto& t) {
                        twoSteps([](auto& port) { port.failClose = true; })(t);
                        t.clock.advanceBy(3300);
                        // At 3370 the close is 100 ms after the completion text at 3270. The
                        // caption still returns at 3270 + 3000 = 6270.
                        t.view.boxVisible = true;
                    },
                    joined(kTwoStepsSent, {"3370 close", "6270 caption Transmit Settings"})}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the structured editors ----

TEST_F(TransmissionEngineTest, DaskinSendsElevenStepsTwentyMillisecondsApart) {
    // The six messages go out 40 ms apart, from 537 to 737, because each empty slot also takes a
    // 20 ms tick.
    make("Daskin");
    ASSERT_TRUE(engine->setStructuredSteps(daskinSteps(), daskinProfile));
    pressAt(0);
    finish();
    // The empty slots take their tick without sending.
    EXPECT_EQ(sendTimes(), (std::vector<std::int64_t>{537, 577, 617, 657, 697, 737}));
    const Log tail(log.entries.end() - 5, log.entries.end());
    // Completion comes 400 ms after the last send at 737, the close 100 ms later, and the caption
    // 3000 ms after the completion text.
    EXPECT_EQ(tail, (Log{
                        "737 caret end",
                        "737 caption Transmitting...  (click to cancel)",
                        "1137 caption T r a n s m i t   C o m p l e t e !",
                        "1237 close",
                        "4137 caption Transmit Settings",
                    }));
}

TEST_F(TransmissionEngineTest, OmbrelSendsTheCurvePointsEveryFiveMilliseconds) {
    make("Ombrel");
    // 19 system exclusive steps (indices 0 to 18), then 127 control changes carrying values 1 to
    // 127.
    std::vector<std::optional<Bytes>> steps(146);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i] = i < 19 ? Bytes{0xF0, 0x00, 0x00, 0x50, 0x09, static_cast<Byte>(i), 0xF7}
                          : Bytes{0xB0, 0x00, static_cast<Byte>(i - 18)};
    }
    ASSERT_TRUE(engine->setStructuredSteps(steps, ombrelProfile));
    pressAt(0);
    finish();
    const std::vector<std::int64_t> times = sendTimes();
    ASSERT_EQ(times.size(), 146u);
    EXPECT_EQ(times[0], 537);
    EXPECT_EQ(times[18], 537 + 18 * 20);  // the user-curve message
    EXPECT_EQ(times[19], 537 + 19 * 20);  // its first point still 20 ms after it
    EXPECT_EQ(times[20], 537 + 19 * 20 + 5);
    // 537 + 380 + 630 = 1547, the same time as the caret end in the tail below.
    EXPECT_EQ(times[145], 537 + 19 * 20 + 126 * 5);
    EXPECT_EQ(log.entries[log.entries.size() - 5], "1547 caret end");
}

// ---- the firmware update ----

// Runs of equal port calls in one entry: "100..10000 x199 long F0 00 00 50 17 75 F7".
Log portCalls(const Log& entries) {
    // Entries are compared without their time, so a run needs identical text. Caption and caret
    // entries are skipped and do not break a run.
    Log out;
    std::string first, last, what;
    int count = 0;
    // A run of one keeps its own time. A longer run shows first..last and its count.
    const auto flush = [&] {
        if (count == 1) {
            out.push_back(first + " " + what);
        } else if (count > 1) {
            out.push_back(first + ".." + last + " x" + std::to_string(count) + " " + what);
        }
    };
    for (const std::string& e : entries) {
        const std::string time = e.substr(0, e.find(' '));
        const std::string rest = e.substr(e.find(' ') + 1);
        if (rest.starts_with("caption") || rest.starts_with("caret")) {
            continue;
        }
        if (count > 0 && rest == what) {
            last = time;
            ++count;
            continue;
        }
        flush();
        first = last = time;
        what = rest;
        count = 1;
    }
    flush();
    return out;
}

TEST_F(TransmissionEngineTest, FirmwareCountsDownTenSecondsAskingForTheUpdateModeThenSends) {
    make("Hennic");
    // Ticks come every 50 ms. (10000 − 100) / 50 + 1 = 199 requests, and the three firmware
    // messages end with the close in the last tick at 10150.
    ASSERT_TRUE(engine->enterFirmwareMode(hennicFirmware()));
    pressAt(0);
    finish();
    // A tick every 50 ms: the port opens at the first, the requests run from the 2nd to the
    // 200th, the firmware starts at the 201st.
    EXPECT_EQ(portCalls(log.entries), (Log{
                                          "50 open 3",
                                          "100..10000 x199 long F0 00 00 50 17 75 F7",
                                          "10050 long F0 00 00 50 17 01 02 03 F7",
                                          "10100 short F0 10 F7",
                                          "10150 long F0 7F 7F F7",
                                          "10150 close",
                                      }));
    // The countdown starts at the tick that opens the port (50) and steps every 1000 ms. The
    // caption returns 3000 ms after the completion text.
    EXPECT_EQ(captions(log.entries), (Log{
                                         "0 caption Start Firmware Update",
                                         "50 caption Starting in 10 seconds...",
                                         "1050 caption Starting in 9 seconds...",
                                         "2050 caption Starting in 8 seconds...",
                                         "3050 caption Starting in 7 seconds...",
                                         "4050 caption Starting in 6 seconds...",
                                         "5050 caption Starting in 5 seconds...",
                                         "6050 caption Starting in 4 seconds...",
                                         "7050 caption Starting in 3 seconds...",
                                         "8050 caption Starting in 2 seconds...",
                                         "9050 caption Starting in 1 seconds...",
                                         "10050 caption Transmitting Firmware Update...",
                                         "10150 caption T r a n s m i t   C o m p l e t e !",
                                         "13150 caption Start Firmware Update",
                                     }));
}

TEST_F(TransmissionEngineTest, AFirmwareUpdateIsNotInterruptedByAPressButByClosingTheWindow) {
    make("Hennic");
    ASSERT_TRUE(engine->enterFirmwareMode(hennicFirmware()));
    pressAt(0);
    // The press at 500 leaves the firmware timer running.
    pressAt(500);
    EXPECT_TRUE(engine->isTimerRunning(TransmissionTimer::Firmware));
    clock.advanceBy(500);
    log.entries.clear();
    engine->windowClosed();
    finish();
    // Closing the window closes the port at once and restores the firmware caption.
    EXPECT_EQ(log.entries, (Log{"1000 close", "1000 caption Start Firmware Update"}));
    // Firmware mode ends with "Program the Hennic...", and the button is the transmit button
    // again.
    EXPECT_TRUE(engine->leaveFirmwareMode());
    EXPECT_EQ(engine->caption(), "Transmit Settings");
}

}  // namespace
}  // namespace corlinth
