/*
 * Tests of the product selection window that a Windows-mode start shows. They cover the layout of
 * its buttons and pictures, and how the first choice, made by button or by picture press, starts a
 * 10 ms select timer and opens that product's editor while later presses change nothing. They also
 * cover the shell's window list and stacking levels after opening, the plain fallback window when
 * the factory knows no class for a product, and the firmware menu switch. Fixture tests start from
 * a valid configuration and wait until the first product button is visible.
 */
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <map>

#include <QMenu>
#include "core/app/ProductRegistry.h"
#include "core/app/ShellTexts.h"

#include "gui/app/PlainMainWindow.h"
#include "gui/app/ProductPictureWidget.h"
#include "gui/app/QtText.h"
#include "gui/app/ShellFixture.h"
#include "gui/app/TextEditorMain.h"
#include "gui/document/TextEditorWindow.h"

namespace corlinth::gui {
namespace {

using testing::eventually;
using testing::ShellRun;

// The fixture starts a second run in Windows mode; a fatal failure in SetUp skips the test body.
class SelectionWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        run.provideValidConfiguration();
        run.start();
        ASSERT_TRUE(eventually([&] { return run.child("Sodrin")->isVisible(); }));
    }
    QPushButton* button(const char* name) const {
        return run.selection().findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QWidget* picture(const char* name) const {
        // A product's picture has the button's object name with "Picture" appended.
        return run.selection().findChild<QWidget*>(QString::fromLatin1(name) + "Picture");
    }
    ShellRun run;
};

TEST_F(SelectionWindow, ShowsElevenButtonsWithPicturesInTwoColumns) {
    const int width = run.selection().width();
    // The two columns span 758 pixels and are centred: a 375-pixel button plus an 8-pixel gap
    // gives 383 per column. An 800-pixel window therefore puts the columns at x 21 and x 404.
    const int left = (width - 758) / 2;
    std::map<int, int> perColumn;
    // Every product in the registry must have a button, named by its selectionButton, and
    // perColumn counts the buttons at each x.
    for (const ProductRecord& product : allProducts()) {
        QPushButton* b = button(product.selectionButton.data());
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), qt(product.displayName));
        EXPECT_EQ(b->size(), QSize(375, 57));
        EXPECT_TRUE(b->x() == left || b->x() == left + 383) << product.displayName;
        ++perColumn[b->x()];
        QWidget* p = picture(product.selectionButton.data());
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->isVisible());
        // Each picture is inset 4 pixels on every side of its button, so a 375 by 57 button holds
        // a 367 by 49 picture.
        EXPECT_EQ(p->geometry(), b->geometry().adjusted(4, 4, -4, -4));
    }
    // With eleven products, the left column holds six and the right column five.
    EXPECT_EQ(perColumn[left], 6);
    EXPECT_EQ(perColumn[left + 383], 5);
    EXPECT_EQ(button("Kelto")->y(), button("Brannic")->y());
    EXPECT_LT(button("Ombrel")->y(), button("Kelto")->y());
    EXPECT_EQ(run.selection().height(), 600);
    // The window is frameless and stays on top of other windows.
    EXPECT_TRUE(run.selection().windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(run.selection().windowFlags() & Qt::WindowStaysOnTopHint);

    // The picture of the screen is kept for people to look at.
    const QString folder = QStringLiteral(CORLINTH_BINARY_DIR) + "/screenshots";
    // The folder is created first, because grab().save fails when the folder is missing.
    QDir().mkpath(folder);
    EXPECT_TRUE(run.selection().grab().save(folder + "/ProductSelect.png"));
}

TEST_F(SelectionWindow, OnlyTheFirstChoiceCountsAndOpensThatProductsEditor) {
    // The click starts the selection; the picture press and the second click that follow are
    // ignored while the timer runs.
    button("Pirrow")->click();
    // While the 10 ms timer runs, a press on another product's picture changes nothing.
    QTest::mousePress(picture("Kelto"), Qt::LeftButton);
    button("Gavrel")->click();
    EXPECT_EQ(run.shell->selectedProduct(), "Pirrow");
    // Only the chosen product's picture stays visible; the others are hidden.
    EXPECT_FALSE(picture("Kelto")->isVisible());
    EXPECT_TRUE(picture("Pirrow")->isVisible());
    ASSERT_TRUE(eventually([&] { return run.shell->productOpen(); }));

    EXPECT_EQ(run.shell->selectedProduct(), "Pirrow");
    EXPECT_EQ(run.window("TKeltoMain"), nullptr);
    EXPECT_EQ(run.window("TGavrelMain"), nullptr);
    EXPECT_FALSE(run.selection().isVisible());
    // The text products get the document editor, with the Program caption set by the shell.
    auto* main = dynamic_cast<TextEditorMain*>(run.shell->mainWindow());
    ASSERT_NE(main, nullptr);
    TextEditorWindow& editor = main->editor();
    EXPECT_EQ(editor.objectName(), QStringLiteral("TPirrowMain"));
    // A new document's title names the product and ends in [Untitled].
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Quarnell Pirrow Corlinth - [Untitled]"));
    QMenu* program = editor.findChild<QMenu*>(QStringLiteral("Program1"));
    ASSERT_NE(program, nullptr);
    ASSERT_FALSE(program->actions().isEmpty());
    // The caption keeps its leading and trailing spaces, in the same form the plain-window and
    // firmware-menu tests expect.
    EXPECT_EQ(program->actions().front()->text(),
              QStringLiteral("     Program the Pirrow...        "));
    EXPECT_TRUE(editor.isVisible());

    // The product's windows follow the four of the start, in the table's order, and each has
    // its level; the dialogs are prepared and hidden again.
    const std::vector<QWidget*>& windows = run.shell->windows();
    const ProductRecord& pirrow = *findProduct("Pirrow");
    // The list holds the four start windows (the first four names of the levels map), then the
    // editor, then the companions; two companion windows, for example, give seven.
    ASSERT_EQ(windows.size(), 4 + 1 + pirrow.companionWindows.size());
    EXPECT_EQ(windows[4], &editor);
    for (std::size_t i = 0; i < pirrow.companionWindows.size(); ++i) {
        EXPECT_EQ(windows[5 + i]->objectName().toStdString(), pirrow.companionWindows[i]);
        EXPECT_FALSE(windows[5 + i]->isVisible());
        // Companion dialogs are built hidden, and none is left with a reshow mark.
        EXPECT_FALSE(WindowMark::of(*windows[5 + i])->reshowMark());
    }
    // The message box has the highest level, 3, and the top-level windows have 0.
    const std::map<std::string, int> levels{
        {"TProductSelect", 0}, {"TAboutBox", 1},      {"TMsgBox", 3},       {"TMacMIDI", 0},
        {"TPirrowMain", 0},    {"TTransportForm", 1}, {"TPirrowNoteOn", 1}, {"TPirrowSysPop", 2}};
    for (const auto& [name, level] : levels) {
        ASSERT_NE(run.window(name.c_str()), nullptr) << name;
        EXPECT_EQ(run.mark(name.c_str()).level(), level) << name;
    }

    // Closing the selection window now asks the editor to close; its document is unchanged,
    // so the run ends.
    EXPECT_EQ(run.programEnds, 0);
    // Closing the selection window while a product is open closes the editor, which ends the run
    // because nothing needs saving.
    run.selection().close();
    EXPECT_EQ(run.programEnds, 1);
}

// A press on a picture alone chooses the product; its editor appears only when the 10 ms select
// timer fires.
TEST_F(SelectionWindow, APressOnAPictureChoosesItsProduct) {
    const ProductRecord& kelto = *findProduct("Kelto");
    QTest::mousePress(picture("Kelto"), Qt::LeftButton);
    EXPECT_EQ(run.shell->selectedProduct(), "Kelto");
    EXPECT_TRUE(picture("Kelto")->isVisible());
    EXPECT_FALSE(picture("Pirrow")->isVisible());
    EXPECT_TRUE(run.timer("SelectTimer")->isActive());
    EXPECT_EQ(run.timer("SelectTimer")->interval(), 10);
    ASSERT_TRUE(eventually([&] { return run.shell->productOpen(); }));
    ASSERT_NE(run.shell->mainWindow(), nullptr);
    QWidget& main = run.shell->mainWindow()->window();
    // The main window's object name is the one the registry gives for that product.
    EXPECT_EQ(main.objectName().toStdString(), kelto.mainWindow);
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(run.selection().isVisible());
}

TEST_F(SelectionWindow, AProductWithoutItsEditorYetOpensAPlainWindowOfTheRightName) {
    // A factory that knows no window class stands for a product whose windows are not built.
    run.shell->windowFactory() = WindowFactory{};
    button("Daskin")->click();
    ASSERT_TRUE(eventually([&] { return run.shell->productOpen(); }));
    auto* main = dynamic_cast<PlainMainWindow*>(run.shell->mainWindow());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->objectName(), QStringLiteral("TForm2"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Quarnell Daskin Corlinth - [Untitled]"));
    EXPECT_EQ(main->programMenuCaption(), QStringLiteral("     Program the Daskin...        "));
    EXPECT_EQ(run.mark("TBtnBottomDlg").level(), 1);
    EXPECT_EQ(run.mark("TTransportForm").level(), 1);
    // Closing the plain main window ends the run once.
    main->close();
    EXPECT_EQ(run.programEnds, 1);
}

TEST(SelectionWindowSwitches, HennicShowsTheFirmwareMenuOnlyWithTheSwitch) {
    // Each pass builds a separate ShellRun, whose temporary folders are gone when the pass ends.
    for (const bool switchOn : {false, true}) {
        ShellRun run;
        run.provideValidConfiguration();
        // The second argument reaches the shell as CommandLineOptions::firmwareUpdateMenu.
        run.start(PlatformMode::Windows, switchOn);
        // The recording editor is registered before the product opens, so it can record the
        // shell's calls to the menu setters.
        run.recordMainWindow("Hennic");
        ASSERT_TRUE(eventually([&] { return run.child("Hennic")->isVisible(); }));
        testing::RecordingMainWindow* main = run.openProduct("Hennic");
        ASSERT_NE(main, nullptr);
        // firmwareMenu starts false and changes only through the shell's call to
        // setFirmwareUpdateMenuVisible.
        EXPECT_EQ(main->firmwareMenu, switchOn);
        EXPECT_EQ(main->caption, QStringLiteral("     Program the Hennic...        "));
    }
}

}  // namespace
}  // namespace corlinth::gui
