/*
 * Drives the editor window's "Import Version 1 Corlinth File..." command through its menus, with
 * file dialogs answered from a queue, and checks the outcome against the core import and RTF
 * writer called directly on the same fixture. A helper finds a menu item by its visible text and
 * triggers it. Each fixture clears the queued dialog answers before and after every test so that
 * no answer carries over. One test follows a valid file from the save prompt to Save As, and a
 * parameterised suite checks that a file of another product, a non-matching file and a missing
 * file bring the product's message and leave the changed document in place.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <span>

#include "core/document/EditorProfile.h"
#include "core/document/RtfWriter.h"
#include "core/document/VersionOneImport.h"
#include "core/products/TextCatalogue.h"
#include "gui/document/FileDialogs.h"
#include "gui/products/ProductEditorRun.h"
#include "platform/FileService.h"

namespace corlinth::gui {
namespace {

using testing::ProductEditorRun;
using Lines = std::vector<std::string>;

// The data folder is a compile-time string literal, joined to "/cli/" by literal concatenation
// before the fixture's name is appended.
QString fixture(const char* name) {
    return QStringLiteral(CORLINTH_TEST_DATA_DIR "/cli/") + QString::fromLatin1(name);
}

// An item of one of the editor's menus, as the user finds it.
QAction* menuItem(TextEditorWindow& w, const char* menu, const char* item) {
    // Only top-level entries that have a submenu and whose text matches are searched, and the
    // first matching item wins.
    for (QAction* entry : w.menuBar()->actions()) {
        if (entry->text() == QLatin1String(menu) && entry->menu() != nullptr) {
            for (QAction* action : entry->menu()->actions()) {
                if (action->text() == QLatin1String(item)) {
                    return action;
                }
            }
        }
    }
    // Records a non-fatal failure naming the item and returns null, so every caller has to check
    // the result.
    ADD_FAILURE() << "no item " << item << " in " << menu;
    return nullptr;
}

void choose(TextEditorWindow& w, const char* menu, const char* item) {
    QAction* action = menuItem(w, menu, item);
    // A failed ASSERT here returns from this helper only; the failure is recorded and the calling
    // test goes on.
    ASSERT_NE(action, nullptr);
    action->trigger();
}

constexpr const char* kImport = "Import Version 1 Corlinth File...";

class VersionOneImportWindow : public ::testing::Test {
  protected:
    void SetUp() override { FileDialogs::clearQueuedAnswers(); }
    void TearDown() override { FileDialogs::clearQueuedAnswers(); }
};

// "Import Version 1 Corlinth File..." on a changed document asks first; after "No" the file
// becomes a new document: untitled, not modified, nothing to undo, and Save asks for a name
// and writes what the command-line tool writes for the same file.
TEST_F(VersionOneImportWindow, AValidFileBecomesAnUntitledUnchangedDocument) {
    ProductEditorRun r("Pirrow");
    TextEditorWindow& editor = *r.editor;
    editor.text()->moveCaretToEnd();
    editor.text()->insertPlainText(QStringLiteral("{ changed }"));
    ASSERT_TRUE(editor.text()->isModified());

    // The answer is queued before the command because the Open dialog takes it from the queue once
    // the save prompt has been answered.
    FileDialogs::queueAnswer(fixture("pirrow-version1.mid"));
    choose(editor, "File", kImport);
    ASSERT_TRUE(r.run.messageBox().isVisible());
    EXPECT_EQ(r.run.messageBox().text(), "The text has changed. Do you want to save the changes?");
    r.run.press("NoButton");
    // A single request shows that answering "No" asked for no Save As dialog before the Open
    // dialog.
    ASSERT_EQ(FileDialogs::askedRequests().size(), 1u);
    EXPECT_EQ(FileDialogs::askedRequests()[0].title, "Open");
    EXPECT_EQ(FileDialogs::askedRequests()[0].filter,
              "MIDI files (*.MID)|*.MID|All files (*.*)|*.*");

    const std::optional<std::string> bytes =
        platform::readFile(fixture("pirrow-version1.mid").toStdString());
    ASSERT_TRUE(bytes);
    // The reference import of the same bytes, with the product's version-one record in Windows
    // mode, gives the lines the window must show.
    const VersionOneImport imported =
        importVersionOneFile(std::span(reinterpret_cast<const Byte*>(bytes->data()), bytes->size()),
                             *textCatalogue("Pirrow")->versionOneProduct(), PlatformMode::Windows);
    ASSERT_TRUE(imported.document);
    EXPECT_EQ(r.lines(), imported.document->plainLines());
    EXPECT_EQ(editor.windowTitle(), "Quarnell Pirrow Corlinth - [Untitled]");
    EXPECT_TRUE(editor.fileName().isEmpty());
    EXPECT_FALSE(editor.text()->isModified());
    QAction* undo = menuItem(editor, "Edit", "Undo");
    ASSERT_NE(undo, nullptr);
    // The Undo action's parent is taken to be the Edit menu; emitting aboutToShow lets the window
    // set the item's enabled state as it does when the user opens the menu.
    auto* edit = qobject_cast<QMenu*>(undo->parent());
    ASSERT_NE(edit, nullptr);
    emit edit->aboutToShow();  // the user opens the Edit menu
    EXPECT_FALSE(undo->isEnabled());

    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("imported"));
    // The chosen name has no extension; the title and the path read back below show that the
    // window appends ".rtf".
    FileDialogs::queueAnswer(saved);
    choose(editor, "File", "Save");
    ASSERT_EQ(FileDialogs::askedRequests().size(), 2u);
    EXPECT_EQ(FileDialogs::askedRequests()[1].title, "Save As");
    EXPECT_EQ(FileDialogs::askedRequests()[1].proposedName, "Pirrow Settings.rtf");
    EXPECT_EQ(editor.windowTitle(), "Quarnell Pirrow Corlinth - imported.rtf");
    // Expected bytes: the reference import written as RTF in the editor font that Windows mode
    // uses.
    const FontSpec font = editorFont(PlatformMode::Windows);
    EXPECT_EQ(platform::readFile((saved + QStringLiteral(".rtf")).toStdString()),
              writeRtf(*imported.document, font.family, font.pointSize));
}

struct RefusedCase {
    const char* product;
    const char* file;  // in the fixture folder; one that is not there does not exist
    const char* message;
};

// Lets gtest name a failing case by its product and file instead of printing raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.product << " " << c.file;
}

class RefusedImport : public ::testing::TestWithParam<RefusedCase> {
  protected:
    void SetUp() override { FileDialogs::clearQueuedAnswers(); }
    void TearDown() override { FileDialogs::clearQueuedAnswers(); }
};

// A file that is none of the product's first version says so in the product's words, and
// the document in the window stays as it was, still changed.
TEST_P(RefusedImport, SaysWhyAndLeavesTheDocument) {
    const RefusedCase& c = GetParam();
    ProductEditorRun r(c.product);
    r.editor->text()->moveCaretToEnd();
    r.editor->text()->insertPlainText(QStringLiteral("{ changed }"));
    const Lines before = r.lines();

    FileDialogs::queueAnswer(fixture(c.file));
    choose(*r.editor, "File", kImport);
    // "No" to the save prompt lets the import go on and read the file; only then does the refusal
    // appear.
    r.run.press("NoButton");  // not saved first
    ASSERT_TRUE(r.run.messageBox().isVisible());
    EXPECT_EQ(r.run.messageBox().text(), QString::fromLatin1(c.message));
    // Dismisses the refusal before the document is compared.
    r.run.press("YesButton");
    EXPECT_EQ(r.lines(), before);
    EXPECT_TRUE(r.editor->text()->isModified());
    EXPECT_TRUE(r.editor->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedImport,
    ::testing::Values(RefusedCase{"Pirrow", "pirrow-settings.rtf", "Not a valid Pirrow file."},
                      RefusedCase{"Tessol", "pirrow-version1.mid", "Not a valid Tessol file."},
                      RefusedCase{"Pirrow", "no-such-file.mid", "File does not exist."}),
    [](const auto& info) {
        // Index 2 is the missing-file case, which gives PirrowInvalid, TessolInvalid and
        // PirrowMissing; the names stay unique only while the table keeps this order.
        return std::string(info.param.product) + (info.index == 2 ? "Missing" : "Invalid");
    });

}  // namespace
}  // namespace corlinth::gui
