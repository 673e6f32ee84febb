#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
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
#include "core/products/common/SettingForm.h"
#include "core/products/routing/RouteFile.h"
#include "core/products/rule/RuleDecoder.h"
#include "core/products/rule/RuleEncoder.h"
#include "core/products/rule/RuleProfile.h"
#include "core/products/velocity/VelocityFile.h"
#include "gui/app/ShippedDocuments.h"
#include "gui/document/DocumentText.h"
#include "gui/document/FileDialogs.h"
#include "gui/document/TextEditorWindow.h"
#include "gui/support/FakeEnvironment.h"
#include "platform/DocumentInstaller.h"
#include "platform/FileService.h"

// The example and help documents the program carries, installed as the first run installs
// them and then used as a musician uses them: every example opens in its editor, every setting
// in it can be edited and left unchanged, every text example exports, and every document of the
// structured products reads back into the same settings.
namespace corlinth::gui {
namespace {

using Lines = std::vector<std::string>;

QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string withoutBackslash(std::string_view fileName) {
    return std::string(fileName.substr(fileName.starts_with('\\') ? 1 : 0));
}

std::string readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

// The first run's installation into a folder of its own, from the program's own resources.
class InstalledDocuments {
  public:
    explicit InstalledDocuments(PlatformMode mode) {
        registerShippedDocuments();
        const std::string root = m_dir.filePath(QStringLiteral("Documents")).toStdString();
        const std::string program = m_dir.filePath(QStringLiteral("program")).toStdString();
        QDir().mkpath(q(program));
        const std::vector<InstallStep> plan =
            installationPlan(allProducts(), root, program, mode, platform::nativeSeparator());
        report = platform::installDocuments(plan, platform::ResourceFolder(":/documents"),
                                            editorFont(mode));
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
    QString help(const ProductRecord& product) const {
        return m_dir.filePath(QStringLiteral("program/") +
                              q(withoutBackslash(product.helpFileName)));
    }

    platform::InstallReport report;
    int planned = 0;

  private:
    QTemporaryDir m_dir;
};

// What OK in a setting's dialog hands back when the dialog has decoded the setting and the
// user changes nothing.
SettingHandover unchangedSetting(const ProductRecord& product, const TextCatalogue& catalogue,
                                 std::string_view dialog, const ParsedSetting& parsed) {
    if (const SettingForm* form = catalogue.settingForm(dialog)) {
        FormChoices choices = defaultChoices(*form);
        decodeSetting(*form, parsed, choices);
        return encodeSetting(*form, choices);
    }
    const RuleProfile* rules = ruleProfile(product.displayName);
    EXPECT_NE(rules, nullptr) << "no dialog for " << dialog;
    if (rules == nullptr) {
        return {};
    }
    const std::optional<RuleSetting> setting = decodeRule(*rules, parsed);
    EXPECT_TRUE(setting) << hexLine(parsed.bytes);
    return setting ? ruleHandover(*rules, *setting) : SettingHandover{};
}

class ShippedDocumentsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FileDialogs::clearQueuedAnswers();
        m_env.m_root = m_work.path();
    }

    std::unique_ptr<TextEditorWindow> openInEditor(const ProductRecord& product,
                                                   const QString& path) {
        auto window =
            std::make_unique<TextEditorWindow>(m_env, product, textCatalogue(product.displayName));
        window->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->layoutPending(); }, 2000));
        FileDialogs::queueAnswer(path);
        window->openDocument();
        return window;
    }

    // A right-click on the line and Edit Setting, as the user does it; false when the editor
    // offers no Edit Setting there.
    static bool editSettingAt(TextEditorWindow& w, int line) {
        QSignalSpy offered(&w, &TextEditorWindow::editSettingOffered);
        const QTextBlock block = w.text()->document()->findBlockByNumber(line);
        const QRect rect = w.text()->cursorRect(QTextCursor(block));
        w.requestEdit(rect.center() + QPoint(1, 0), QPoint(10, 10));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.decodePending(); }, 2000));
        w.popupMenu()->hide();
        if (offered.count() != 1) {
            return false;
        }
        w.editSetting();
        return w.editMode();
    }

    InstalledDocuments m_installed{PlatformMode::Windows};
    QTemporaryDir m_work;
    testing::FakeEnvironment m_env;
};

TEST_F(ShippedDocumentsTest, TheFirstRunWritesEveryDocumentOfTheProductTable) {
    EXPECT_TRUE(m_installed.report.failures.empty())
        << (m_installed.report.failures.empty() ? "" : m_installed.report.failures.front());
    EXPECT_EQ(m_installed.report.documentsWritten, m_installed.planned);
    for (const ProductRecord& product : allProducts()) {
        const std::string help = readAll(m_installed.help(product));
        EXPECT_TRUE(help.starts_with("%PDF-")) << product.displayName;
        for (const ExampleDocument& example : product.examples) {
            const std::string bytes = readAll(m_installed.example(product, example));
            if (product.editorKind == EditorKind::Text) {
                // RTF 1, code page 1252, a one-font table in the Windows mode editor font.
                EXPECT_TRUE(
                    bytes.starts_with("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0"
                                      "\\fnil\\fcharset0 Tahoma;}}"))
                    << example.fileName;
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
            if (product.editorKind != EditorKind::Text) {
                EXPECT_EQ(installed, windows) << example.fileName;
                continue;
            }
            EXPECT_EQ(installed.find("right-click"), std::string::npos) << example.fileName;
            EXPECT_EQ(installed.find("Right-click"), std::string::npos) << example.fileName;
            EXPECT_NE(installed.find("(control-click to edit) \\}"), std::string::npos)
                << example.fileName;
        }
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
        for (const ExampleDocument& example : product.examples) {
            SCOPED_TRACE(std::string(product.displayName) + std::string(example.fileName));
            const QString path = m_installed.example(product, example);
            auto w = openInEditor(product, path);
            ASSERT_EQ(w->fileName(), path);
            const Lines document = w->text()->lines();
            // The editor shows what the file holds, line by line.
            EXPECT_EQ(document, readDocumentFile(readAll(path)).document.plainLines());

            int settings = 0;
            for (std::size_t line = 0; line < document.size(); ++line) {
                if (!document[line].starts_with("F0 ")) {
                    continue;
                }
                // A setting begins after a blank line; the lines after its first are its own.
                if (line > 0 && !document[line - 1].empty()) {
                    continue;
                }
                if (catalogue->dialogFor(parseLine(document[line])).empty()) {
                    // Only the new document's clearing line is no dialog's setting.
                    EXPECT_TRUE(document[line].ends_with(" 00 F7")) << document[line];
                    continue;
                }
                ASSERT_TRUE(editSettingAt(*w, static_cast<int>(line))) << document[line];
                const ParsedSetting& parsed = w->parsedSetting();
                w->replaceline(unchangedSetting(product, *catalogue,
                                                catalogue->dialogFor(parsed.bytes), parsed));
                EXPECT_EQ(w->text()->lines(), document) << "after editing " << document[line];
                ++settings;
            }
            EXPECT_GT(settings, 0);

            // The Standard MIDI File export: every example but the one whose rule sends a
            // MIDI Stop when all mutes are on, which the export refuses with its warning.
            const MidiExportProfile& profile = midiExportProfile(w->profile());
            const auto parser = sendingParser(catalogue);
            const auto refusal = midiExportRefusal(document, profile, parser);
            const bool sendsStop = example.fileName.find("all mutes are on") != std::string::npos;
            EXPECT_EQ(refusal.has_value(), sendsStop);
            if (!refusal) {
                const Bytes file = exportMidiFile(document, profile, parser);
                EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "MThd");
            }
        }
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

}  // namespace
}  // namespace corlinth::gui
