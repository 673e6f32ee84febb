#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "core/document/EditorProfile.h"
#include "core/document/MidiFileExport.h"
#include "core/document/RtfReader.h"
#include "core/midi/TransmissionEngine.h"
#include "core/products/TextCatalogue.h"
#include "gui/document/DocumentText.h"
#include "gui/document/FileDialogs.h"
#include "gui/document/TextEditorWindow.h"
#include "gui/support/FakeEnvironment.h"
#include "platform/FileService.h"

namespace corlinth::gui {
namespace {

struct Fixture {
    const char* product;
    const char* file;
};

void PrintTo(const Fixture& f, std::ostream* os) {
    *os << f.product << " " << f.file;
}

class WindowExportAgreement : public ::testing::TestWithParam<Fixture> {};

// The command-line tool reads a document and exports it through these core calls; the
// window, opening the same file and exporting it through its menus, gives the same lines and
// the same file.
TEST_P(WindowExportAgreement, OpensAndExportsAsTheCoreCallsDo) {
    const std::string product = GetParam().product;
    const std::string path = std::string(CORLINTH_TEST_DATA_DIR) + "/cli/" + GetParam().file;
    QTemporaryDir dir;
    testing::FakeEnvironment env;
    env.m_root = dir.path();
    FileDialogs::clearQueuedAnswers();
    TextEditorWindow window(env, *findProduct(product));
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.layoutPending(); }, 2000));

    FileDialogs::queueAnswer(QString::fromStdString(path));
    window.openDocument();
    const std::vector<std::string> lines =
        readDocumentFile(*platform::readFile(path)).document.plainLines();
    EXPECT_EQ(window.text()->lines(), lines);

    const QString out = dir.filePath("export.mid");
    window.generateMidiFile();
    FileDialogs::queueAnswer(out);
    window.mainjump(Answer::Yes);
    ASSERT_TRUE(QTest::qWaitFor([] { return !FileDialogs::hasQueuedAnswers(); }, 3000));
    const Bytes expected = exportMidiFile(lines, midiExportProfile(*editorProfile(product)),
                                          sendingParser(textCatalogue(product)));
    EXPECT_EQ(platform::readFile(out.toStdString()), std::string(expected.begin(), expected.end()));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, WindowExportAgreement,
                         ::testing::Values(Fixture{"Pirrow", "pirrow-settings.rtf"},
                                           Fixture{"Gavrel", "gavrel-settings.txt"},
                                           // Characters inside a line at which the text
                                           // box breaks it (CR, CR LF, U+2029, a frame
                                           // mark), escaped in RTF and in plain UTF-8.
                                           Fixture{"Kelto", "escaped-line-breaks.rtf"},
                                           Fixture{"Strayne", "paragraph-separator.txt"}),
                         [](const auto& info) { return std::string(info.param.product); });

}  // namespace
}  // namespace corlinth::gui
