/*
 * The installation plan is run into a temporary folder by InstalledDocuments, and each fixture
 * test gets a fresh Windows-mode copy. The tests open documents through File > Open with a queued
 * file-dialog answer, and answer No when asked to save. Text examples are checked line by line
 * against the file, and each setting goes through its dialog and OK. Routing and velocity examples
 * are compared as file contents before and after each dialog. The rule samples at the end are
 * searched for in the installed rule examples.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "core/app/InstallationPlan.h"
#include "core/app/ProductRegistry.h"
#include "core/document/MidiFileExport.h"
#include "core/document/RtfReader.h"
#include "core/document/SettingLine.h"
#include "core/midi/TransmissionEngine.h"
#include "core/products/TextCatalogue.h"
#include "core/products/routing/RouteFile.h"
#include "core/products/velocity/VelocityFile.h"
#include "gui/app/ShippedDocuments.h"
#include "gui/document/DocumentText.h"
#include "gui/document/FileDialogs.h"
#include "gui/document/TextEditorWindow.h"
#include "gui/products/CommentsEditor.h"
#include "gui/products/ProductEditorRun.h"
#include "gui/products/ProductFixture.h"
#include "gui/products/routing/RoutePriorityList.h"
#include "gui/products/routing/RouteSettingDialog.h"
#include "gui/products/routing/RoutingWindow.h"
#include "gui/products/velocity/CurveDialog.h"
#include "gui/products/velocity/UserCurveDialog.h"
#include "gui/products/velocity/VelocityWindow.h"
#include "platform/DocumentInstaller.h"
#include "platform/FileService.h"

// The example and help documents the program carries, installed as the first run installs
// them and then used as a musician uses them: every example opens in its editor, every setting
// in it opens in its dialog and comes back unchanged from OK, every text example exports, and
// every document of the structured products reads back into the same settings.
namespace corlinth::gui {
namespace {

using Lines = std::vector<std::string>;

// The explicit length is passed because a string_view need not end in a null.
QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A single leading backslash is dropped from a registry file name so it can be joined to a folder
// path; "\A.rtf" becomes "A.rtf".
std::string withoutBackslash(std::string_view fileName) {
    return std::string(fileName.substr(fileName.starts_with('\\') ? 1 : 0));
}

// A file that cannot be opened records a failure and yields an empty string.
std::string readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

// The first run's installation into a folder of its own, from the program's own resources.
class InstalledDocuments {
  public:
    explicit InstalledDocuments(PlatformMode mode) {
        // The shipped documents are registered before the plan is built and installed.
        registerShippedDocuments();
        const std::string root = m_dir.filePath(QStringLiteral("Documents")).toStdString();
        const std::string program = m_dir.filePath(QStringLiteral("program")).toStdString();
        // Only the program folder is created here; the Documents root is left for the installer to
        // create.
        QDir().mkpath(q(program));
        const std::vector<InstallStep> plan =
            installationPlan(allProducts(), root, program, mode, platform::nativeSeparator());
        // The installer reads from the ":/documents" Qt resource folder and uses the editor font
        // of the given mode.
        report = platform::installDocuments(plan, platform::ResourceFolder(":/documents"),
                                            editorFont(mode));
        // planned counts the document-writing steps, for comparison with the report's
        // documentsWritten.
        for (const InstallStep& step : plan) {
            if (step.kind == InstallStep::Kind::WriteDocument) {
                ++planned;
            }
        }
    }

    QString example(const ProductRecord& product, const ExampleDocument& example) const {
        return m_dir.filePath(
            QStringLiteral("Documents/%1/%2")
                .arg(q(product.displayName), q(withoutBackslash(example.fileName))));
    }
    // Help documents lie directly in the program folder.
    QString help(const ProductRecord& product) const {
        return m_dir.filePath(QStringLiteral("program/") +
                              q(withoutBackslash(product.helpFileName)));
    }
    // The lines of every example of a product, one list per example.
    std::vector<Lines> exampleLines(std::string_view displayName) const {
        // Each example is read with readDocumentFile and kept as its plain lines, one list per
        // example in the registry's order.
        std::vector<Lines> all;
        const ProductRecord* product = findProduct(displayName);
        EXPECT_NE(product, nullptr) << displayName;
        for (const ExampleDocument& example : product->examples) {
            all.push_back(
                readDocumentFile(readAll(this->example(*product, example))).document.plainLines());
        }
        return all;
    }

    platform::InstallReport report;
    int planned = 0;

  private:
    QTemporaryDir m_dir;
};

// Queued file-dialog answers are cleared before and after each test, so one left over cannot
// answer another test's dialog.
class ShippedDocumentsTest : public ::testing::Test {
  protected:
    void SetUp() override { FileDialogs::clearQueuedAnswers(); }
    void TearDown() override { FileDialogs::clearQueuedAnswers(); }

    InstalledDocuments m_installed{PlatformMode::Windows};
};

// File > Open... on a document, answering No when the editor asks whether to save the one
// before it.
template <typename Open>
void openAnsweringNo(testing::ShellRun& run, const QString& path, Open open) {
    // The path is queued before open runs, so the open dialog returns it; a visible message box is
    // taken to be the save question.
    FileDialogs::queueAnswer(path);
    open();
    if (run.messageBox().isVisible()) {
        run.press("NoButton");
    }
}

TEST_F(ShippedDocumentsTest, TheFirstRunWritesEveryDocumentOfTheProductTable) {
    EXPECT_TRUE(m_installed.report.failures.empty())
        << (m_installed.report.failures.empty() ? "" : m_installed.report.failures.front());
    EXPECT_EQ(m_installed.report.documentsWritten, m_installed.planned);
    for (const ProductRecord& product : allProducts()) {
        const std::string help = readAll(m_installed.help(product));
        EXPECT_TRUE(help.starts_with("%PDF-")) << product.displayName;
        for (const ExampleDocument& example : product.examples) {
            const std::string bytes = readAll(m_installed.example(product, example));
            // Text products ship RTF examples, and the others ship Standard MIDI Files, which
            // begin with "MThd".
            if (product.editorKind == EditorKind::Text) {
                // RTF 1, code page 1252, a one-font table in the Windows mode editor font.
                EXPECT_TRUE(
                    bytes.starts_with("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0"
                                      "\\fnil\\fcharset0 Tahoma;}}"))
                    << example.fileName;
                // The Windows install keeps the right-click hint before the closing brace of the
                // comment.
                EXPECT_NE(bytes.find("(right-click to edit) \\}"), std::string::npos)
                    << example.fileName;
            } else {
                EXPECT_TRUE(bytes.starts_with("MThd")) << example.fileName;
            }
        }
    }
}

TEST_F(ShippedDocumentsTest, MacModeInstallsTheTextExamplesWithTheControlClickHint) {
    const InstalledDocuments mac(PlatformMode::Mac);
    ASSERT_TRUE(mac.report.failures.empty());
    for (const ProductRecord& product : allProducts()) {
        for (const ExampleDocument& example : product.examples) {
            const std::string windows = readAll(m_installed.example(product, example));
            const std::string installed = readAll(mac.example(product, example));
            // Only text examples differ between the modes; the bytes of every other example must
            // match the Windows install.
            if (product.editorKind != EditorKind::Text) {
                EXPECT_EQ(installed, windows) << example.fileName;
                continue;
            }
            EXPECT_EQ(installed.find("right-click"), std::string::npos) << example.fileName;
            EXPECT_EQ(installed.find("Right-click"), std::string::npos) << example.fileName;
            // In Mac mode both spellings of right-click are gone, and the lower-case control-click
            // hint appears in their place.
            EXPECT_NE(installed.find("(control-click to edit) \\}"), std::string::npos)
                << example.fileName;
        }
        // Help documents are installed identically in both modes.
        EXPECT_EQ(readAll(mac.help(product)), readAll(m_installed.help(product)));
    }
}

TEST_F(ShippedDocumentsTest, EverySettingOfEveryTextExampleIsEditableAndRebuildsItsLines) {
    for (const ProductRecord& product : allProducts()) {
        if (product.editorKind != EditorKind::Text) {
            continue;
        }
        const TextCatalogue* catalogue = textCatalogue(product.displayName);
        ASSERT_NE(catalogue, nullptr);
        const std::string name(product.displayName);
        // One editor run serves all examples of a product, and each example is opened in turn.
        testing::ProductEditorRun r(name.c_str());
        for (const ExampleDocument& example : product.examples) {
            SCOPED_TRACE(name + std::string(example.fileName));
            const QString path = m_installed.example(product, example);
            openAnsweringNo(r.run, path, [&] { r.editor->openDocument(); });
            ASSERT_EQ(r.editor->fileName(), path);
            const Lines document = r.lines();
            // The editor shows what the file holds, line by line.
            EXPECT_EQ(document, readDocumentFile(readAll(path)).document.plainLines());

            int settings = 0;
            // A setting is a line beginning "F0 " at the top or after a blank line; in ["", "F0
            // ..", "B0 .."] only index 1 counts.
            for (std::size_t line = 0; line < document.size(); ++line) {
                if (!document[line].starts_with("F0 ")) {
                    continue;
                }
                // A setting begins after a blank line; the lines after its first are its own.
                if (line > 0 && !document[line - 1].empty()) {
                    continue;
                }
                // An empty dialog name means no dialog of this product edits the line.
                const std::string dialog(catalogue->dialogFor(parseLine(document[line])));
                if (dialog.empty()) {
                    // Only the new document's clearing line is no dialog's setting.
                    EXPECT_TRUE(document[line].ends_with(" 00 F7")) << document[line];
                    continue;
                }
                // Right-click, Edit Setting: the setting's own dialog shows it; OK as it is.
                r.editSettingAt(static_cast<int>(line));
                ASSERT_TRUE(r.visible(dialog.c_str())) << document[line];
                r.press(dialog.c_str(), "OKBtn");
                EXPECT_FALSE(r.visible(dialog.c_str())) << document[line];
                EXPECT_FALSE(r.run.messageBox().isVisible())
                    << document[line] << ": " << r.run.messageBox().text().toStdString();
                EXPECT_EQ(r.lines(), document) << "after editing " << document[line];
                ++settings;
            }
            // Each text example must hold at least one editable setting.
            EXPECT_GT(settings, 0);

            // The Standard MIDI File export: every example but the one whose rule sends a
            // MIDI Stop when all mutes are on, which the export refuses with its warning.
            const MidiExportProfile& profile = midiExportProfile(r.editor->profile());
            const auto parser = sendingParser(catalogue);
            // The refusal is judged against the whole document with the product's export profile
            // and sending parser, and it must be present exactly for the example named for all
            // mutes.
            const auto refusal = midiExportRefusal(document, profile, parser);
            const bool sendsStop = example.fileName.find("all mutes are on") != std::string::npos;
            EXPECT_EQ(refusal.has_value(), sendsStop);
            if (!refusal) {
                const Bytes file = exportMidiFile(document, profile, parser);
                // An accepted export begins with the Standard MIDI File header tag.
                EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "MThd");
            }
        }
    }
}

TEST_F(ShippedDocumentsTest, TheRoutingExamplesOpenInTheirWindowAndEveryRowComesBackFromOk) {
    const ProductRecord& product = *findProduct("Daskin");
    // One routing window and its row dialog serve all the routing examples.
    testing::ProductRun<RoutingWindow> m("Daskin");
    RoutePriorityList* list = m.editor->list();
    auto* dialog = qobject_cast<RouteSettingDialog*>(m.window("TBtnBottomDlg"));
    ASSERT_NE(dialog, nullptr);
    for (const ExampleDocument& example : product.examples) {
        SCOPED_TRACE(std::string(example.fileName));
        const QString path = m_installed.example(product, example);
        const std::string text = readAll(path);
        const std::optional<RouteFileContents> contents =
            readRouteFile(Bytes(text.begin(), text.end()));
        ASSERT_TRUE(contents);
        openAnsweringNo(m.run, path, [&] { m.choose("Open1"); });
        ASSERT_EQ(m.editor->fileName(), path);
        EXPECT_EQ(m.editor->document().fileContents(), *contents);
        // The comments editor shows the file's comments with CR LF line ends turned into LF.
        EXPECT_EQ(m.editor->comments()->toPlainText().toStdString(),
                  QString::fromStdString(contents->comments)
                      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                      .toStdString());

        int rows = 0;
        // Rows showing "- Empty -" are skipped; each other row is double-clicked, confirmed with
        // OK, and must leave the contents as read.
        for (int row = 0; row < RouteDocument::positionCount; ++row) {
            if (list->rowText(row) == QStringLiteral("- Empty -")) {
                continue;
            }
            testing::doubleClick(list, list->rowPoint(row));
            // Messages give row + 1, so rows are reported counting from 1.
            ASSERT_TRUE(testing::eventually([&] { return dialog->isVisible(); })) << row + 1;
            dialog->okButton()->click();
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(m.editor->document().fileContents(), *contents) << "after row " << row + 1;
            ++rows;
        }
        EXPECT_GT(rows, 0);
    }
}

TEST_F(ShippedDocumentsTest, TheVelocityExamplesOpenInTheirWindowAndEveryBoxComesBackFromOk) {
    const ProductRecord& product = *findProduct("Ombrel");
    testing::ProductRun<VelocityWindow> m("Ombrel");
    auto* curves = qobject_cast<CurveDialog*>(m.window("TBtnBottomDlg2"));
    auto* userCurve = qobject_cast<UserCurveDialog*>(m.window("TBtnBottomDlg1"));
    ASSERT_NE(curves, nullptr);
    ASSERT_NE(userCurve, nullptr);
    for (const ExampleDocument& example : product.examples) {
        SCOPED_TRACE(std::string(example.fileName));
        const QString path = m_installed.example(product, example);
        const std::string text = readAll(path);
        const std::optional<VelocityFileContents> contents =
            readVelocityFile(Bytes(text.begin(), text.end()));
        ASSERT_TRUE(contents);
        openAnsweringNo(m.run, path, [&] { m.choose("Open1"); });
        ASSERT_EQ(m.editor->fileName(), path);
        EXPECT_EQ(m.editor->document().fileContents(), *contents);

        QGroupBox* group = m.editor->assignmentGroup();
        // Channels count from 1 to channelCount, and each assignment box shows the document's text
        // for its channel.
        for (int channel = 1; channel <= VelocityDocument::channelCount; ++channel) {
            const QLineEdit* box = m.editor->assignmentBox(channel);
            EXPECT_EQ(box->text().toStdString(), m.editor->document().assignmentBoxText(channel));
            // The double-click goes to the group at the box's centre, mapped into the group's
            // coordinates.
            testing::doubleClick(group, box->mapTo(group, box->rect().center()));
            ASSERT_TRUE(testing::eventually([&] { return curves->isVisible(); })) << channel;
            curves->okButton()->click();
            EXPECT_FALSE(curves->isVisible());
            EXPECT_EQ(m.editor->document().fileContents(), *contents) << "after box " << channel;
        }
        // Button1 opens the user curve dialog, whose OK must also leave the contents unchanged.
        m.child<QPushButton>(m.editor, "Button1")->click();
        ASSERT_TRUE(testing::eventually([&] { return userCurve->isVisible(); }));
        userCurve->okButton()->click();
        EXPECT_FALSE(userCurve->isVisible());
        EXPECT_EQ(m.editor->document().fileContents(), *contents) << "after the user curve";
    }
}

TEST_F(ShippedDocumentsTest, TheRoutingAndVelocityExamplesReadBackIntoTheSameDocuments) {
    for (const ProductRecord& product : allProducts()) {
        for (const ExampleDocument& example : product.examples) {
            SCOPED_TRACE(std::string(example.fileName));
            const std::string text = readAll(m_installed.example(product, example));
            const Bytes bytes(text.begin(), text.end());
            if (product.displayName == "Daskin") {
                const std::optional<RouteFileContents> contents = readRouteFile(bytes);
                ASSERT_TRUE(contents);
                EXPECT_FALSE(contents->comments.empty());
                // Writing the contents back must give the file's exact bytes, and every shipped
                // example of these two products has comments.
                EXPECT_EQ(writeRouteFile(*contents), bytes);
            } else if (product.displayName == "Ombrel") {
                const std::optional<VelocityFileContents> contents = readVelocityFile(bytes);
                ASSERT_TRUE(contents);
                EXPECT_FALSE(contents->comments.empty());
                EXPECT_EQ(writeVelocityFile(*contents), bytes);
            }
        }
    }
}

// The rule settings and comments that the encoder's tests take as samples of the shipped
// examples must stay in them, line for line. The Sodrin's examples hold the same settings with
// its device number, except the sequence that begins at setting #31, which lies beyond the
// Sodrin's ten settings.
struct RuleSample {
    // The samples are written for the Vantrel; onSodrin says whether the Sodrin's examples must
    // hold them too.
    Lines lines;  // the message line and its event lines, with the Vantrel's device number
    bool onSodrin = true;
};

// The single false entry is the sequence that lies beyond the Sodrin's settings.
const RuleSample kRuleSamples[] = {
    {{"F0 00 00 50 29 00 F7"}},
    {{"F0 00 00 50 29 01 00 01 03 00 7F F7", "B0 07 00"}},
    {{"F0 00 00 50 29 01 00 7F F7"}},
    {{"F0 00 00 50 29 01 00 10 02 00 00 F7", "C0 00"}},
    {{"F0 00 00 50 29 02 00 01 03 01 7F F7", "90 3C 00", "F0 7F 7F 06 02 F7"}},
    {{"F0 00 00 50 29 02 01 01 03 00 7F 03 03 7F 00 F7", "B0 01 00", "B0 0D 00"}},
    {{"F0 00 00 50 29 02 00 00 02 00 73 01 03 00 7F 02 02 0C 7F 03 03 00 7F F7", "90 00 00",
      "90 00 00"}},
    {{"F0 00 00 50 29 02 01 00 02 00 7F 01 03 01 7F 02 02 00 7F 20 03 00 00 F7", "90 00 00",
      "90 00 00"}},
    {{"F0 00 00 50 29 03 00 01 03 65 7F F7", "B0 07 00", "90 3C 40"}},
    {{"F0 00 00 50 29 04 00 1E 01 19 7D 00 02 01 18 01 03 00 3F F7", "B0 00 00"}, false},
    {{"F0 00 00 50 29 05 01 03 03 01 7F F7", "99 1E 00"}},
    {{"F0 00 00 50 29 06 00 09 04 01 03 00 0A F7", "B0 01 00"}},
    {{"F0 00 00 50 29 07 00 01 03 00 7F 03 00 14 7F F7", "B0 02 00"}},
    {{"F0 00 00 50 29 0A 04 00 02 01 04 01 03 00 7F F7", "B0 00 00", "B0 40 00"}},
};

// Each comment text appears in the documents inside braces, with the editing hint after it.
const char* const kRuleSampleComments[] = {
    "Setting #1: Filter all Control Change #7 events on MIDI channel 1. Continue to process "
    "settings",
    "Setting #2: Map all Note-On events on MIDI channel 1 to Note-On events on MIDI channel 1, "
    "with the incoming Note number mapped to the outgoing Note number, and the incoming velocity "
    "mapped to the outgoing velocity value. Continue to process settings",
    "Setting #1: Map Note-On #0 - 115 events on MIDI channel 1 to Note-On events on MIDI channel "
    "1, with the incoming Note number mapped to the outgoing Note number scaled to the range 12 - "
    "127, and the incoming velocity mapped to the outgoing velocity value. Continue to process "
    "settings",
    "Setting #1: When the value of Control Change  #7 on MIDI channel 1 moves into the range 101 "
    "- 127, trigger a Note-On #60 of velocity 64 on MIDI channel 1. Continue to process settings",
    "Setting #1: When Control Change #64 events of value 127 on MIDI channel 1 are received, "
    "jump to the next step of the sequence beginning at setting #2, with 1 event per step, "
    "containing a total of 2 steps. When the last step of the sequence is reached, loop back to "
    "the first step. Continue to process settings",
    "Setting #2: Sequence Event: Control Change #64 of value 127 on MIDI channel 1. Continue to "
    "process settings",
    "Setting #4: If the value of Control Change  #98 on MIDI channel 1 is out of the range 1 - 1, "
    "turn Setting #1 Off. Continue to process settings",
    "Setting #1: If the value of Control Change  #1 on MIDI channel 1 is in the range 0 - 10, "
    "turn Setting #5 Off, otherwise turn setting On. Continue to process settings",
    "Setting #5: Map Control Change #1 - 4 events on MIDI channel 1 to Control Change #64 of "
    "value 0 on MIDI channel 1. If this setting is executed, stop processing settings",
    "Setting #2: Map all Note-On events of velocities 1 - 127 on MIDI channel 1 to Note-On events "
    "of velocity obtained from \"variable 1\" on MIDI channel 1, with the incoming Note number "
    "mapped to the outgoing Note number. Continue to process settings",
};

// Whether some example holds `setting` as a whole entry: its lines in this order, followed by
// the entry's comment.
bool holdsSetting(const std::vector<Lines>& examples, const Lines& setting) {
    for (const Lines& lines : examples) {
        for (std::size_t at = 0; at + setting.size() < lines.size(); ++at) {
            if (std::equal(setting.begin(), setting.end(), lines.begin() + static_cast<long>(at)) &&
                lines[at + setting.size()].starts_with("{ ")) {
                return true;
            }
        }
    }
    return false;
}

bool holdsLine(const std::vector<Lines>& examples, const std::string& line) {
    // True if any example holds the line exactly, anywhere in it.
    return std::any_of(examples.begin(), examples.end(), [&](const Lines& lines) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    });
}

TEST_F(ShippedDocumentsTest, TheRuleExamplesHoldEverySampleSettingAndComment) {
    const std::vector<Lines> vantrel = m_installed.exampleLines("Vantrel");
    const std::vector<Lines> sodrin = m_installed.exampleLines("Sodrin");
    for (const RuleSample& sample : kRuleSamples) {
        EXPECT_TRUE(holdsSetting(vantrel, sample.lines)) << sample.lines.front();
        Lines onSodrin = sample.lines;
        // The first 14 characters, "F0 00 00 50 29" (five bytes, two characters each, and four
        // spaces), become the Sodrin's prefix.
        onSodrin.front().replace(0, 14, "F0 00 00 50 28");
        // EXPECT_EQ also makes the Sodrin's examples fail if they hold a sample marked false.
        EXPECT_EQ(holdsSetting(sodrin, onSodrin), sample.onSodrin) << onSodrin.front();
    }
    for (const char* comment : kRuleSampleComments) {
        // The Windows install is searched, so the hint reads right-click, with two spaces before
        // it.
        const std::string line = "{ " + std::string(comment) + "  (right-click to edit) }";
        EXPECT_TRUE(holdsLine(vantrel, line)) << comment;
        EXPECT_TRUE(holdsLine(sodrin, line)) << comment;
    }
}

}  // namespace
}  // namespace corlinth::gui
