/*
 * Each test starts from a structured editor whose document was saved once through Save As and then
 * changed by the unit's change function. The test then forces a save to fail through too little
 * free space, a vanished folder or a read-only file. expectRefused checks the warning and that the
 * saved bytes are unchanged. It also checks that the file name is kept and that New still asks to
 * save the changes. Every test runs for both units.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <ostream>

#include "gui/app/ShellEditorEnvironment.h"
#include "gui/products/ProductFixture.h"
#include "gui/products/StructuredEditorWindow.h"
#include "gui/products/routing/RoutingWindow.h"
#include "gui/products/velocity/VelocityWindow.h"
#include "platform/FileService.h"

namespace corlinth::gui {
namespace {

using testing::eventually;

// A structured unit and a change of its settings, as the user makes it.
struct Unit {
    // The unit's name, and an edit made through the editor's own controls that leaves the document
    // changed.
    const char* product;
    std::function<void(StructuredEditorWindow&)> change;
};

// Lets gtest print the case by its unit name.
void PrintTo(const Unit& unit, std::ostream* out) {
    *out << unit.product;
}

// A structured editor with its document saved once and changed since.
class StructuredSaveFaults : public ::testing::TestWithParam<Unit> {
  protected:
    void SetUp() override {
        // Queues the file dialog's answer, so Save As writes to this path without any input from
        // the user.
        FileDialogs::queueAnswer(m_saved);
        m.choose("SaveAs1");
        ASSERT_EQ(m.editor->fileName(), m_saved);
        // value_or("") turns a missing file into empty bytes, so the next assertion fails instead
        // of comparing against nothing.
        m_savedBytes = platform::readFile(m_saved.toStdString()).value_or("");
        ASSERT_FALSE(m_savedBytes.empty());
        // The change comes after the save, so the document is dirty when each test saves again.
        GetParam().change(*m.editor);
    }

    // The save was refused with this warning, and nothing was lost: the file as it was, the
    // document still under its name and still wanting to be saved.
    void expectRefused(const std::string& warning) {
        ASSERT_TRUE(eventually([&] { return m.messageShowing(); }));
        // An empty warning accepts any non-empty message text.
        if (warning.empty()) {
            EXPECT_FALSE(m.messageText().empty());
        } else {
            EXPECT_EQ(m.messageText(), warning);
        }
        m.run.press("YesButton");
        EXPECT_EQ(platform::readFile(m_saved.toStdString()), m_savedBytes);
        EXPECT_EQ(m.editor->fileName(), m_saved);
        // New must still ask about unsaved changes, which shows the failed save did not clear the
        // changed state. Cancel keeps the document open.
        m.choose("New1");
        ASSERT_TRUE(m.messageShowing());
        EXPECT_EQ(m.messageText(), "The settings have changed. Do you want to save the changes?");
        m.run.press("CancelButton");
    }

    // Members initialise in declaration order, so m_saved, which reads m.run, must stay after m.
    testing::ProductRun<StructuredEditorWindow> m{GetParam().product};
    const QString m_saved = m.run.programFolder() + "/saved.MID";
    std::string m_savedBytes;
};

TEST_P(StructuredSaveFaults, NotEnoughDiskSpace) {
    std::vector<std::string> asked;
    // Records every path the save asks about and reports 10 free bytes for each.
    m.run.shell->editorEnvironment().setFreeSpaceQuery([&](const std::string& path) {
        asked.push_back(path);
        return std::uint64_t{10};  // less than any document of either unit
    });
    m.choose("Save1");
    expectRefused("Not enough disk space.");
    // The space is asked about exactly once, and for the target file's path.
    EXPECT_EQ(asked, std::vector<std::string>{m_saved.toStdString()});
    m.run.shell->editorEnvironment().setFreeSpaceQuery(nullptr);
}

TEST_P(StructuredSaveFaults, AVanishedFolder) {
    const QString folder = m.run.programFolder() + "/usb stick";
    // The folder is created and then removed, so the path names a folder that no longer exists.
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir(folder).removeRecursively());
    FileDialogs::queueAnswer(folder + "/setup");
    m.choose("SaveAs1");
    expectRefused("");
    // The failed save must not have created the folder again.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_P(StructuredSaveFaults, AReadOnlyFile) {
    // The read-only flag is cleared again after the checks.
    ASSERT_TRUE(platform::setReadOnly(m_saved.toStdString(), true));
    m.choose("Save1");
    expectRefused("This file is set to read-only. Try saving with a different file name.");
    platform::setReadOnly(m_saved.toStdString(), false);
}

INSTANTIATE_TEST_SUITE_P(
    BothUnits, StructuredSaveFaults,
    ::testing::Values(Unit{"Daskin",
                           [](StructuredEditorWindow& editor) {
                               // The reference dynamic_cast throws std::bad_cast if the editor is
                               // not a RoutingWindow.
                               dynamic_cast<RoutingWindow&>(editor).ignorePriorityBox()->click();
                           }},
                      Unit{"Ombrel",
                           [](StructuredEditorWindow& editor) {
                               QComboBox* offset =
                                   editor.findChild<QComboBox*>(QStringLiteral("ComboBox2"));
                               // setCurrentIndex does not emit activated, which Qt emits only for
                               // user picks, so the signal is emitted by hand to reach the
                               // editor's handler.
                               offset->setCurrentIndex(20);
                               emit offset->activated(20);
                           }}),
    [](const ::testing::TestParamInfo<Unit>& info) { return std::string(info.param.product); });

}  // namespace
}  // namespace corlinth::gui
