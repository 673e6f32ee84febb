/*
 * Drives the program's transmission window through a whole shell run with a fake MIDI service,
 * pressing its button and firing its named QTimers at once instead of waiting for them. The
 * fixture opens a product, finds the window and, for a text product, the editor, and then offers
 * helpers. hurry restarts one timer at zero and waits for its timeout, hurryUnless and untilSent
 * step the send timer inside eventually() until a condition holds, and runToRest fires the
 * engine's timers until none runs. Tests cover a full pass, closing mid-pass, port list polling,
 * failure messages, Mac layout, Hennic's firmware mode, and structured editors that hand over
 * their steps.
 */
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "core/document/RichText.h"
#include "core/midi/FirmwareFileBuilder.h"
#include "core/midi/TransmissionTexts.h"
#include "gui/app/ShellFixture.h"
#include "gui/app/TextEditorMain.h"
#include "gui/document/DocumentText.h"
#include "gui/document/FileDialogs.h"
#include "gui/document/TextEditorWindow.h"
#include "gui/midi/TransportClient.h"
#include "gui/midi/TransportForm.h"
#include "gui/products/StructuredEditorWindow.h"

namespace corlinth::gui {
namespace {

using testing::eventually;
using testing::ShellRun;
using Lines = std::vector<std::string>;

// Blank lines divide the document into steps; the second step's expected wire bytes below hold
// only the two short messages, so its braced line sends nothing.
const std::string kLineA = "F0 00 00 50 04 02 40 7F 00 F7";
const std::string kLineC = "F0 00 00 50 04 00 01 00 F7";
// Three steps: A, two short messages that go out together, C.
const Lines kThreeSteps{kLineA, "{ Control Change 64 }", "", "B0 07 00", "90 3C 40", "", kLineC};

// What the fake port must receive for A and C: the same hex as kLineA and kLineC.
const Bytes kWireA{0xF0, 0x00, 0x00, 0x50, 0x04, 0x02, 0x40, 0x7F, 0x00, 0xF7};
const Bytes kWireC{0xF0, 0x00, 0x00, 0x50, 0x04, 0x00, 0x01, 0x00, 0xF7};

// A run of the program with a product open and its transmission window at hand.
class TransportFormTest : public ::testing::Test {
  protected:
    void SetUp() override { FileDialogs::clearQueuedAnswers(); }
    void TearDown() override { FileDialogs::clearQueuedAnswers(); }

    // In Mac mode the run's Button1 is clicked first, before the product's button is waited for;
    // firmwareMenu is handed to the run's start.
    void open(const char* product, PlatformMode mode = PlatformMode::Windows,
              bool firmwareMenu = false) {
        run.provideValidConfiguration();
        run.start(mode, firmwareMenu);
        if (mode == PlatformMode::Mac) {
            ASSERT_TRUE(eventually([&] { return run.child("Button1")->isVisible(); }));
            QMetaObject::invokeMethod(run.child("Button1"), "click");
        }
        ASSERT_TRUE(eventually([&] { return run.child(product)->isVisible(); }));
        run.openProduct(product);
        // editor is set only when the main window is a TextEditorMain, so the helpers that touch
        // the editor need a text product, and it stays null for structured ones.
        form = qobject_cast<TransportForm*>(run.window("TTransportForm"));
        ASSERT_NE(form, nullptr);
        if (auto* main = dynamic_cast<TextEditorMain*>(run.shell->mainWindow())) {
            editor = &main->editor();
            // Waits until the editor has finished its layout, so that later documents and caret
            // positions are not disturbed by a pending layout.
            ASSERT_TRUE(eventually([&] { return !editor->layoutPending(); }));
        }
    }

    QPushButton& button() const { return *form->findChild<QPushButton*>("Button1"); }
    QComboBox& list() const { return *form->findChild<QComboBox*>("ComboBox1"); }
    QString caption() const { return button().text(); }
    QTimer* timer(const char* name) const { return form->findChild<QTimer*>(name); }

    // What the four instruction lines say, read as one text: the layout only moves words.
    std::string sentences() const {
        std::string all;
        for (int i = 1; i <= 4; ++i) {
            const QString line = form->findChild<QLabel*>(QStringLiteral("Label%1").arg(i))->text();
            if (!line.trimmed().isEmpty()) {
                all += (all.empty() ? "" : " ") + line.trimmed().toStdString();
            }
        }
        return all;
    }
    // Joins the two texts with one space, as sentences() joins the trimmed labels, so a comparison
    // ignores where the layout breaks the lines.
    static std::string oneLine(const std::array<std::string, 2>& texts) {
        return texts[0] + " " + texts[1];
    }

    void setDocument(const Lines& lines) const {
        editor->text()->setRichDocument(RichDocument::fromPlainLines(lines));
    }
    // The user's mouse goes down on the button.
    void pressButton() const { QTest::mousePress(&button(), Qt::LeftButton); }
    void releaseButton() const { QTest::mouseRelease(&button(), Qt::LeftButton); }
    // Lets one of the window's timers fire now instead of at its time.
    bool hurry(const char* name) const {
        // Returns false for a missing or stopped timer, so ASSERT_TRUE(hurry(...)) also checks
        // that the timer was armed.
        QTimer* t = timer(name);
        if (t == nullptr || !t->isActive()) {
            return false;
        }
        const int interval = t->interval();
        // The spy is attached before start(0); wait() runs the event loop for up to one second
        // until the timeout comes.
        QSignalSpy fired(t, &QTimer::timeout);
        t->start(0);
        const bool done = fired.count() > 0 || fired.wait(1000);
        // A repeating timer goes on at its own pace; the engine's timers are armed afresh by
        // the window after each firing.
        if (t->isActive() && t->interval() == 0) {
            // Only a timer still active at interval 0, one the handler did not re-arm, gets its
            // interval back; a timer the window re-armed keeps the interval it was given.
            t->start(interval);
        }
        return done;
    }
    bool hurryStep() const { return hurry("StepTimer"); }
    // For eventually(): true once `done` holds, else the waiting step goes now. (Checked
    // first, so that no step is hurried past the one the caller waits for.)
    bool hurryUnless(bool done) const {
        if (!done) {
            hurryStep();
        }
        return done;
    }
    // The counting pass, hurried past its first 537 ms, ends by itself 2 ms a step, and
    // the real pass sends the first message at once.
    bool untilSent() const {
        // eventually() calls the lambda again and again: each round either sees a sent message or
        // fires the step timer once.
        return eventually([&] { return hurryUnless(!run.midi.sent.empty()); });
    }
    // Fires every running timer of the engine, earliest role first, until all have stopped.
    void runToRest() const {
        // The cap of 1000 rounds ends a timer that never stops; the break makes each round fire
        // only the first active timer in the listed order.
        for (int i = 0; i < 1000; ++i) {
            bool any = false;
            for (const char* name :
                 {"StepTimer", "CompletionTimer", "CloseTimer", "CaptionTimer"}) {
                if (timer(name)->isActive()) {
                    any = hurry(name);
                    break;
                }
            }
            // Stops once no timer is active, or when the hurried one did not fire within a second.
            if (!any) {
                return;
            }
        }
        ADD_FAILURE() << "the timers never stopped";
    }
    std::string selectedText() const {
        return editor->text()->textCursor().selectedText().toStdString();
    }

    ShellRun run;
    TransportForm* form = nullptr;
    TextEditorWindow* editor = nullptr;
};

TEST_F(TransportFormTest, ProgramShowsTheWindowAndAPassSendsTheDocumentLineByLine) {
    // Two ports share the name "USB MIDI"; the chosen one has id 1, yet the list is expected to
    // settle on the entry with id 2.
    run.midi.ports = {{"Port A", 0}, {"USB MIDI", 1}, {"USB MIDI", 2}};
    open("Pirrow");
    setDocument(kThreeSteps);
    run.shell->setChosenPort({"USB MIDI", 1});
    // Program locks the editor against changes for as long as the window is open.
    editor->program();
    ASSERT_TRUE(eventually([&] { return form->isVisible(); }));
    EXPECT_EQ(form->windowTitle(), "Program the Pirrow");
    EXPECT_EQ(WindowMark::of(*form)->level(), 1);
    EXPECT_TRUE(editor->text()->isReadOnly());
    EXPECT_TRUE(button().font().bold());
    EXPECT_EQ(caption(), "Transmit Settings");
    EXPECT_EQ(sentences(), oneLine(instructionTexts(PlatformMode::Windows, "Pirrow", "", false)));

    // The chosen port is found again by its name, the later of two equal ones.
    ASSERT_TRUE(eventually([&] { return list().count() == 3; }));
    EXPECT_EQ(list().currentIndex(), 2);
    EXPECT_EQ(run.shell->chosenPort(), (MidiPort{"USB MIDI", 2}));

    // The press shows "-" and opens port id 2; the counting pass comes first and sends nothing.
    pressButton();
    EXPECT_EQ(caption(), "-");
    EXPECT_EQ(run.midi.openedId, 2);
    EXPECT_TRUE(run.midi.sent.empty());  // counting sends nothing
    ASSERT_TRUE(untilSent());
    // The real pass has sent A at once and shows its line; the next step waits for Pirrow's
    // first-message interval, the one after it for 1333 ms.
    EXPECT_EQ(run.midi.sent, std::vector<Bytes>{kWireA});
    EXPECT_EQ(selectedText(), kLineA);
    EXPECT_EQ(caption(), "Sending 1 of 3  (click to cancel)");
    EXPECT_EQ(form->timers().intervalMs(TransmissionTimer::Step), 2333);
    // Releasing the button after the first message does not stop the pass, since the next step
    // still sends.
    releaseButton();

    ASSERT_TRUE(hurryStep());
    EXPECT_EQ(run.midi.sent, (std::vector<Bytes>{kWireA, {0xB0, 0x07, 0x00}, {0x90, 0x3C, 0x40}}));
    EXPECT_EQ(selectedText(), "90 3C 40");
    EXPECT_EQ(caption(), "Sending 2 of 3  (click to cancel)");
    EXPECT_EQ(form->timers().intervalMs(TransmissionTimer::Step), 1333);

    ASSERT_TRUE(hurryStep());
    EXPECT_EQ(run.midi.sent.back(), kWireC);
    EXPECT_EQ(caption(), "Sending 3 of 3  (click to cancel)");
    // characterCount includes the document's final paragraph separator, so one less than it is the
    // position at the very end.
    EXPECT_EQ(editor->text()->textCursor().position(),
              editor->text()->document()->characterCount() - 1);
    // After the last step the step timer stops, and the completion timer at 400 ms and the close
    // timer at 500 ms take over.
    EXPECT_FALSE(timer("StepTimer")->isActive());
    EXPECT_EQ(timer("CompletionTimer")->interval(), 400);
    EXPECT_EQ(timer("CloseTimer")->interval(), 500);

    // Order of the wind-down: the completion caption, then the port closes, then the caption timer
    // restores the button's text.
    ASSERT_TRUE(hurry("CompletionTimer"));
    EXPECT_EQ(caption(), "T r a n s m i t   C o m p l e t e !");
    ASSERT_TRUE(hurry("CloseTimer"));
    EXPECT_FALSE(run.midi.isOpen());
    ASSERT_TRUE(hurry("CaptionTimer"));
    EXPECT_EQ(caption(), "Transmit Settings");

    // Closing the window unlocks the editor and tells it that the window is gone.
    form->close();
    EXPECT_FALSE(editor->text()->isReadOnly());
    EXPECT_FALSE(editor->transportOpen());
}

TEST_F(TransportFormTest, ClosingDuringAPassStopsItAndClosesThePortHalfASecondLater) {
    run.midi.ports = {{"USB MIDI", 0}};
    open("Pirrow");
    setDocument(kThreeSteps);
    editor->program();
    ASSERT_TRUE(eventually([&] { return list().count() == 1; }));
    pressButton();
    ASSERT_TRUE(untilSent());
    // Closing mid-pass stops the steps at once but keeps the port open until the close timer
    // fires; only A went out.
    form->close();
    EXPECT_FALSE(timer("StepTimer")->isActive());
    EXPECT_TRUE(run.midi.isOpen());
    EXPECT_EQ(timer("CloseTimer")->interval(), 500);
    ASSERT_TRUE(hurry("CloseTimer"));
    EXPECT_FALSE(run.midi.isOpen());
    EXPECT_EQ(run.midi.sent.size(), 1u);
    EXPECT_EQ(caption(), "Transmit Settings");
    EXPECT_FALSE(editor->text()->isReadOnly());
    // The line selection from the pass is cleared and the caret is left at the end of the
    // document.
    EXPECT_FALSE(editor->text()->textCursor().hasSelection());
    EXPECT_EQ(editor->text()->textCursor().position(),
              editor->text()->document()->characterCount() - 1);
}

TEST_F(TransportFormTest, ThePortListIsRebuiltOnlyWhenThePortsChange) {
    run.midi.ports = {{"Port A", 0}, {"USB MIDI", 1}};
    open("Pirrow");
    editor->program();
    ASSERT_TRUE(eventually([&] { return list().count() == 2; }));
    // Nothing chosen before: the first entry.
    EXPECT_EQ(run.shell->chosenPort(), (MidiPort{"Port A", 0}));
    list().setCurrentIndex(1);
    EXPECT_EQ(run.shell->chosenPort(), (MidiPort{"USB MIDI", 1}));
    // The list is polled every 500 ms.
    EXPECT_EQ(timer("ListTimer")->interval(), 500);

    // Unchanged ports leave the list (and a drop-down open on it) alone.
    QSignalSpy resets(list().model(), &QAbstractItemModel::modelReset);
    QSignalSpy removals(list().model(), &QAbstractItemModel::rowsRemoved);
    ASSERT_TRUE(hurry("ListTimer"));
    ASSERT_TRUE(hurry("ListTimer"));
    EXPECT_EQ(resets.count() + removals.count(), 0);
    EXPECT_EQ(list().currentIndex(), 1);

    // The chosen port goes away: the first entry takes its place.
    run.midi.ports = {{"Port A", 0}, {"Microsoft GS Wavetable Synth", 1}};
    ASSERT_TRUE(hurry("ListTimer"));
    EXPECT_EQ(list().count(), 1);
    EXPECT_EQ(run.shell->chosenPort(), (MidiPort{"Port A", 0}));

    // While a pass runs the list stays as it is.
    run.midi.ports = {{"Port A", 0}, {"USB MIDI", 1}};
    // The window is closed and reopened so that a pass can start on a document with steps.
    setDocument(kThreeSteps);
    form->close();
    editor->program();
    ASSERT_TRUE(eventually([&] { return list().count() == 2; }));
    pressButton();
    // The ports change while the pass runs; the next poll leaves the two entries alone.
    run.midi.ports = {{"Other", 5}};
    ASSERT_TRUE(hurry("ListTimer"));
    EXPECT_EQ(list().count(), 2);

    // Closed, the window no longer looks.
    form->close();
    EXPECT_FALSE(timer("ListTimer")->isActive());
}

// noPort leaves the fake's port list empty, failOpen and failSend make the fake fail at that
// stage, and message and kind are what the message box must show.
struct FailureCase {
    const char* name;
    bool noPort;
    bool failOpen;
    bool failSend;
    const char* message;
    MessageKind kind;
};

class TransportFormFailure : public TransportFormTest,
                             public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TransportFormFailure, ShowsTheMessageInPlaceOfTheWindowAndComesBack) {
    const FailureCase& c = GetParam();
    if (!c.noPort) {
        run.midi.ports = {{"USB MIDI", 0}};
    }
    run.midi.failOpen = c.failOpen;
    run.midi.failSend = c.failSend;
    open("Pirrow");
    setDocument(kThreeSteps);
    // A pending action is set so that the test can see the failure reset it to None.
    editor->setPendingAction(7);
    editor->program();
    ASSERT_TRUE(eventually([&] { return form->isVisible(); }));
    QTest::qWait(10);
    pressButton();
    // Steps the send timer until the message box appears; the window is hidden while the box is
    // up.
    ASSERT_TRUE(eventually([&] { return hurryUnless(run.messageBox().isVisible()); }));
    EXPECT_EQ(run.messageBox().text(), c.message);
    EXPECT_EQ(run.messageBox().kind(), c.kind);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(editor->pendingAction(), TextEditorWindow::None);
    EXPECT_FALSE(run.midi.isOpen());
    EXPECT_FALSE(timer("StepTimer")->isActive());
    // Lets the remaining timers run out so that the caption comes back.
    runToRest();
    EXPECT_EQ(caption(), "Transmit Settings");

    // Answering the message brings the window back, with the editor still locked.
    run.press("YesButton");
    ASSERT_TRUE(eventually([&] { return form->isVisible(); }));
    EXPECT_TRUE(editor->text()->isReadOnly());
}

INSTANTIATE_TEST_SUITE_P(
    Table, TransportFormFailure,
    ::testing::Values(FailureCase{"NoPort", true, false, false, "No MIDI interfaces detected",
                                  MessageKind::Information},
                      FailureCase{"OpenFails", false, true, false,
                                  "Error opening MIDI output device", MessageKind::Warning},
                      FailureCase{"SendFails", false, false, true, "Error sending MIDI data",
                                  MessageKind::Warning}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransportFormTest, MacModeNamesThePortAndHasNoList) {
    // The instruction text is expected to name "USB MIDI", so the Midi Through port is passed
    // over.
    run.midi.ports = {{"Midi Through:Midi Through Port-0 14:0", 0}, {"USB MIDI", 1}};
    open("Kelto", PlatformMode::Mac);
    editor->program();
    ASSERT_TRUE(eventually([&] { return form->isVisible(); }));
    EXPECT_FALSE(list().isVisible());
    EXPECT_EQ(sentences(),
              oneLine(instructionTexts(PlatformMode::Mac, "Kelto", "USB MIDI", false)));
    // The Mac height is kept for the comparison below; both layouts are saved as screenshots in
    // the build folder.
    const int macHeight = form->height();
    QDir().mkpath(QStringLiteral(CORLINTH_BINARY_DIR "/screenshots"));
    form->grab().save(QStringLiteral(CORLINTH_BINARY_DIR "/screenshots/TransportForm-mac.png"));

    // The next run, in Windows mode.
    run.shell.reset();
    open("Kelto");
    editor->program();
    ASSERT_TRUE(eventually([&] { return form->isVisible() && list().isVisible(); }));
    form->grab().save(QStringLiteral(CORLINTH_BINARY_DIR "/screenshots/TransportForm.png"));
    // The list's 36 pixels, the empty lines being the same in both.
    EXPECT_EQ(form->height() - macHeight, 36);
    // The list sits above the button, and the button is centred across the window.
    EXPECT_LT(list().geometry().bottom(), button().geometry().top());
    EXPECT_EQ(button().x() + button().width() / 2, form->width() / 2);
}

// Hennic's hidden menu, and the window in firmware mode.
class FirmwareUpdate : public TransportFormTest {
  protected:
    void SetUp() override {
        TransportFormTest::SetUp();
        // Every test here writes its files into this temporary folder.
        ASSERT_TRUE(m_files.isValid());
    }
    // Writes the bytes and returns the path; a failed open only records a failure and still
    // returns the path.
    QString writeFile(const char* name, const Bytes& bytes) const {
        const QString path = m_files.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path;
    }
    QAction* loadFileItem() const {
        return editor->findChild<QAction*>(QStringLiteral("LoadFile1"));
    }
    QMenu* firmwareMenu() const {
        return editor->findChild<QMenu*>(QStringLiteral("FirmwareUpdate1"));
    }
    // A firmware file built by the test builder around two SysEx messages, which the window is
    // expected to accept.
    static Bytes validFile() {
        corlinth::testing::FirmwareFile file;
        file.messages = {{0xF0, 0x01, 0x02, 0xF7}, {0xF0, 0x03, 0xF7}};
        return file.build();
    }

    QTemporaryDir m_files;
};

TEST_F(FirmwareUpdate, TheMenuStaysHiddenWithoutTheSwitch) {
    open("Hennic");
    ASSERT_NE(firmwareMenu(), nullptr);
    // Without the switch the menu exists but its action is hidden.
    EXPECT_FALSE(firmwareMenu()->menuAction()->isVisible());
}

TEST_F(FirmwareUpdate, AnAcceptedFileOpensTheWindowInFirmwareModeUntilProgram) {
    run.midi.ports = {{"USB MIDI", 0}};
    // The third argument turns the firmware menu on for this run.
    open("Hennic", PlatformMode::Windows, true);
    ASSERT_TRUE(firmwareMenu()->menuAction()->isVisible());
    ASSERT_NE(loadFileItem(), nullptr);
    EXPECT_EQ(loadFileItem()->text(), "Load File...");

    FileDialogs::queueAnswer(writeFile("update.dat", validFile()));
    loadFileItem()->trigger();
    ASSERT_EQ(FileDialogs::askedRequests().size(), 1u);
    const FileDialogRequest& asked = FileDialogs::askedRequests().back();
    EXPECT_EQ(asked.title, "Select Firmware Update File");
    EXPECT_EQ(asked.filter, "Firmware Update Files (*.dat)|*.dat|All Files (*.*)|*.*");
    EXPECT_EQ(asked.defaultExtension, "dat");
    EXPECT_EQ(asked.kind, FileDialogRequest::Kind::Open);

    ASSERT_TRUE(eventually([&] { return form->isVisible(); }));
    EXPECT_TRUE(form->firmwareMode());
    EXPECT_EQ(form->windowTitle(), "Hennic Firmware Update");
    EXPECT_EQ(caption(), "Start Firmware Update");
    EXPECT_EQ(sentences(), oneLine(instructionTexts(PlatformMode::Windows, "Hennic", "", true)));
    EXPECT_TRUE(editor->text()->isReadOnly());

    // The countdown starts at the press and opens the port at its first tick.
    pressButton();
    // The countdown ticks every 50 ms, and its first tick opens the port and shows the ten-second
    // caption.
    EXPECT_EQ(timer("FirmwareTimer")->interval(), 50);
    ASSERT_TRUE(hurry("FirmwareTimer"));
    EXPECT_TRUE(run.midi.isOpen());
    EXPECT_EQ(caption(), "Starting in 10 seconds...");
    // Closing in firmware mode closes the port at once and unlocks the editor.
    form->close();
    EXPECT_FALSE(run.midi.isOpen());
    EXPECT_FALSE(editor->text()->isReadOnly());

    // Program the Hennic... sends the document again.
    editor->program();
    ASSERT_TRUE(eventually([&] { return form->isVisible(); }));
    EXPECT_FALSE(form->firmwareMode());
    EXPECT_EQ(form->windowTitle(), "Program the Hennic");
    EXPECT_EQ(caption(), "Transmit Settings");
    EXPECT_EQ(sentences(), oneLine(instructionTexts(PlatformMode::Windows, "Hennic", "", false)));
}

TEST_F(FirmwareUpdate, ARefusedFileGivesTheWarningAndLeavesTheEditorAsItWas) {
    open("Hennic", PlatformMode::Windows, true);
    Bytes damaged = validFile();
    // One bit of byte 20 is flipped; the second file is 29001 zero bytes. Both are expected to be
    // refused.
    damaged[20] ^= 0x01;
    const Bytes tooLarge(29001, 0x00);
    for (const QString& path :
         {writeFile("damaged.dat", damaged), writeFile("large.dat", tooLarge)}) {
        FileDialogs::queueAnswer(path);
        loadFileItem()->trigger();
        ASSERT_TRUE(eventually([&] { return run.messageBox().isVisible(); }));
        EXPECT_EQ(run.messageBox().text(), "Not a valid Hennic Firmware Update File.");
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(form->firmwareMode());
        EXPECT_FALSE(editor->text()->isReadOnly());
        run.press("YesButton");
        ASSERT_TRUE(eventually([&] { return !run.messageBox().isVisible(); }));
    }
    // A cancelled dialog does nothing at all.
    FileDialogs::queueAnswer(std::nullopt);
    loadFileItem()->trigger();
    // A short wait lets any queued event run before the check that nothing appeared.
    QTest::qWait(20);
    EXPECT_FALSE(run.messageBox().isVisible());
    EXPECT_FALSE(form->isVisible());
}

// A structured editor as Daskin's and Ombrel's windows hook in.
class StructuredEditor : public ManagedWindow, public ProductMainWindow, public TransportClient {
  public:
    StructuredEditor(Shell& shell, const ProductRecord& product)
        : ManagedWindow(shell, product.mainWindow) {}
    QWidget& window() override { return *this; }
    void mainjump(Answer) override {}
    void setProgramMenuCaption(const QString&) override {}

    std::vector<std::optional<Bytes>> sendingSteps() const override { return steps; }
    StructuredProfile sendingProfile() const override { return daskinProfile; }
    void clearPendingAction() override { ++pendingCleared; }
    void transportCaretToEnd() override { ++caretsToEnd; }
    void transportClosed() override { ++closes; }

    std::vector<std::optional<Bytes>> steps;
    int pendingCleared = 0;
    int caretsToEnd = 0;
    int closes = 0;
};

TEST_F(TransportFormTest, AStructuredEditorHandsOverItsStepsAndIsToldOfTheClosing) {
    run.midi.ports = {{"USB MIDI", 0}};
    run.provideValidConfiguration();
    run.start();
    // Registered before Daskin is opened, so that Daskin's main window is built by this factory as
    // the double.
    run.shell->windowFactory().registerMainWindow(
        "TForm2", [](Shell& s, const ProductRecord& p) -> ProductMainWindow* {
            return new StructuredEditor(s, p);
        });
    ASSERT_TRUE(eventually([&] { return run.child("Daskin")->isVisible(); }));
    run.openProduct("Daskin");
    auto* daskin = dynamic_cast<StructuredEditor*>(run.shell->mainWindow());
    ASSERT_NE(daskin, nullptr);
    form = qobject_cast<TransportForm*>(run.window("TTransportForm"));
    daskin->steps = {Bytes{0xF0, 0x00, 0x00, 0x50, 0x01, 0x00, 0xF7}, std::nullopt,
                     Bytes{0xF0, 0x00, 0x00, 0x50, 0x01, 0x01, 0x05, 0xF7}};
    // The double's program() does nothing, so the window is shown directly.
    Shell::showInFront(*form);
    ASSERT_TRUE(eventually([&] { return list().count() == 1; }));
    EXPECT_EQ(form->windowTitle(), "Program the Daskin");

    pressButton();
    // The press starts the counting pass at 537 ms; after one firing the caption shows the real
    // pass and steps follow every 20 ms.
    EXPECT_EQ(timer("StepTimer")->interval(), 537);
    ASSERT_TRUE(hurryStep());
    EXPECT_EQ(caption(), "Transmitting...  (click to cancel)");
    EXPECT_EQ(form->timers().intervalMs(TransmissionTimer::Step), 20);
    runToRest();
    // Two messages for three steps: the nullopt step sends nothing, and the caret is sent to the
    // end once.
    ASSERT_EQ(run.midi.sent.size(), 2u);
    EXPECT_EQ(run.midi.sent[1], *daskin->steps[2]);
    EXPECT_EQ(daskin->caretsToEnd, 1);

    // A failing send brings the message box and asks the client once to clear its pending action.
    run.midi.failSend = true;
    pressButton();
    ASSERT_TRUE(eventually([&] { return hurryUnless(run.messageBox().isVisible()); }));
    EXPECT_EQ(daskin->pendingCleared, 1);
    run.press("YesButton");
    ASSERT_TRUE(eventually([&] { return form->isVisible(); }));
    // Closing tells the client once.
    form->close();
    EXPECT_EQ(daskin->closes, 1);
}

// The program's own routing and velocity windows: Program locks the window, a press sends the
// document's steps, closing unlocks it again.
TEST_F(TransportFormTest, TheRealStructuredWindowsSendTheirDocuments) {
    struct Case {
        const char* product;
        // The real editors build their own default documents; these counts, and the first and last
        // messages, are what a new document sends.
        std::size_t messages;  // a new document: Daskin's header; Ombrel's start, the
                               // announcement and the 127 points of the straight line
        Bytes first;
        Bytes last;
    };
    const Case cases[] = {
        {"Daskin",
         1,
         {0xF0, 0x00, 0x00, 0x50, 0x01, 0x00, 0xF7},
         {0xF0, 0x00, 0x00, 0x50, 0x01, 0x00, 0xF7}},
        {"Ombrel", 129, {0xF0, 0x00, 0x00, 0x50, 0x09, 0x00, 0xF7}, {0xB0, 0x00, 0x7F}},
    };
    for (const Case& c : cases) {
        // Each case gets its own run, destroyed at the end of the iteration, so the two products
        // do not share a shell.
        ShellRun shellRun;
        shellRun.midi.ports = {{"USB MIDI", 0}};
        shellRun.provideValidConfiguration();
        shellRun.start();
        ASSERT_TRUE(eventually([&] { return shellRun.child(c.product)->isVisible(); }));
        QMetaObject::invokeMethod(shellRun.child(c.product), "click");
        ASSERT_TRUE(eventually([&] {
            return dynamic_cast<StructuredEditorWindow*>(shellRun.shell->mainWindow()) != nullptr;
        }));
        auto* editorWindow = dynamic_cast<StructuredEditorWindow*>(shellRun.shell->mainWindow());
        // Waits until the structured editor has finished starting before Program is used.
        ASSERT_TRUE(eventually([&] { return !editorWindow->startPending(); }));
        auto* transport = qobject_cast<TransportForm*>(shellRun.window("TTransportForm"));
        ASSERT_NE(transport, nullptr);
        editorWindow->program();
        ASSERT_TRUE(eventually([&] { return transport->isVisible(); }));
        EXPECT_TRUE(editorWindow->transportOpen());
        // The pass is left to run on real time, with no hurrying, until at least the expected
        // count is sent and the step timer has stopped.
        QTest::mousePress(transport->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QTimer* step = transport->findChild<QTimer*>("StepTimer");
        ASSERT_TRUE(eventually([&] {
            return shellRun.midi.sent.size() >= c.messages && !step->isActive();
        })) << c.product
            << ": " << shellRun.midi.sent.size() << " sent";
        // Checks the exact count after the wait, so that no extra message went out.
        ASSERT_EQ(shellRun.midi.sent.size(), c.messages) << c.product;
        EXPECT_EQ(shellRun.midi.sent.front(), c.first) << c.product;
        EXPECT_EQ(shellRun.midi.sent.back(), c.last) << c.product;
        transport->close();
        EXPECT_FALSE(editorWindow->transportOpen()) << c.product;
    }
}

}  // namespace
}  // namespace corlinth::gui
