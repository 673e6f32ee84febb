/*
 * Drives one text product in its real editor for GUI tests. The constructor starts the program
 * through ShellRun, waits until the product's button is shown, opens the product and then waits
 * until the editor has no layout pending, so every helper can assume a laid-out editor. Windows
 * and controls are looked up by object name through run.window and findChild; a lookup that finds
 * nothing records a failure and returns null rather than ending the test. Setting dialogs are
 * reached from the Setting menu or by right-clicking a document line, and the document is read
 * back as plain lines or as per-line bold flags.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <string>
#include <utility>
#include <vector>

#include "core/document/RichText.h"
#include "core/document/SettingLine.h"
#include "gui/app/ShellFixture.h"
#include "gui/app/TextEditorMain.h"
#include "gui/document/DocumentText.h"
#include "gui/document/TextEditorWindow.h"

namespace corlinth::gui::testing {

// A run of the program with one text product open in its real editor, and what a user does
// with its setting dialogs: open them from the Setting menu, set their controls, press their
// buttons, right-click a line of the document.
class ProductEditorRun {
  public:
    // firmwareMenu is handed to run.start; the FirmwareMenu tests find the Firmware Update menu
    // visible exactly when it is true.
    explicit ProductEditorRun(const char* product, bool firmwareMenu = false) {
        run.provideValidConfiguration();
        run.start(PlatformMode::Windows, firmwareMenu);
        // A button not found yet counts as not shown instead of being dereferenced, so polling
        // goes on until it exists and is visible.
        EXPECT_TRUE(eventually([&] {
            QWidget* button = run.child(product);
            return button != nullptr && button->isVisible();
        }));
        run.openProduct(product);
        auto* main = dynamic_cast<TextEditorMain*>(run.shell->mainWindow());
        EXPECT_NE(main, nullptr);
        editor = &main->editor();
        // rightClick and the dialog helpers place points by the text's layout, so construction
        // polls until layoutPending turns false.
        EXPECT_TRUE(eventually([&] { return !editor->layoutPending(); }));
    }

    QWidget* window(const char* name) const { return run.window(name); }

    template <typename T = QWidget>
    T* control(const char* windowName, const char* controlName) const {
        QWidget* owner = window(windowName);
        EXPECT_NE(owner, nullptr) << windowName;
        // A missing owner window gives null without searching; both misses go through EXPECT, so
        // the caller decides whether to stop.
        T* found = owner ? owner->findChild<T*>(QString::fromLatin1(controlName)) : nullptr;
        EXPECT_NE(found, nullptr) << windowName << " " << controlName;
        return found;
    }
    QComboBox* list(const char* windowName, const char* name) const {
        return control<QComboBox>(windowName, name);
    }

    // The Setting menu's item for a dialog.
    void chooseFromSettingMenu(const char* dialog) const {
        for (QAction* action : editor->settingMenu()->actions()) {
            // The action's object name is the dialog's window name, e.g. TPirrowSysex, so one
            // string serves both the menu item and the later window lookups; the first match is
            // triggered.
            if (action->objectName() == QString::fromLatin1(dialog)) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no Setting menu item for " << dialog;
    }

    void setLists(const char* dialog, const std::vector<std::pair<const char*, int>>& items) const {
        for (const auto& [name, item] : items) {
            // A list that is not found is skipped after list has recorded it; setCurrentIndex
            // fires the box's change signals, which is how the tests make a type change such as
            // ComboBox4 to 3 open a popup.
            if (QComboBox* box = list(dialog, name)) {
                box->setCurrentIndex(item);
            }
        }
    }

    void press(const char* windowName, const char* button) const {
        auto* found = control<QPushButton>(windowName, button);
        // ASSERT in a void helper returns only from press; the calling test keeps running.
        ASSERT_NE(found, nullptr);
        // A hidden button counts as a failure, so a test cannot press a button of a dialog that a
        // popup has replaced.
        ASSERT_TRUE(found->isVisible()) << windowName << " " << button;
        found->click();
    }

    bool visible(const char* windowName) const {
        QWidget* found = window(windowName);
        return found != nullptr && found->isVisible();
    }

    // Replaces the document by these lines, message lines in bold.
    void setDocument(const std::vector<std::string>& lines) const {
        RichDocument document;
        for (const std::string& text : lines) {
            RichLine line;
            // An empty string gives a line with no runs; any other text becomes one run, bold only
            // when lineKind classes it as a Message line.
            if (!text.empty()) {
                line.append(text, lineKind(text) == LineKind::Message);
            }
            document.lines.push_back(line);
        }
        editor->text()->setRichDocument(document);
    }

    std::vector<std::string> lines() const { return editor->text()->lines(); }
    std::vector<bool> boldLines() const {
        std::vector<bool> out;
        for (const RichLine& line : editor->text()->richDocument().lines) {
            // Boldness is read from the first run alone; a line without runs, such as an empty
            // one, counts as not bold.
            out.push_back(!line.runs.empty() && line.runs.front().bold);
        }
        return out;
    }
    int lineOf(const std::string& text) const {
        const std::vector<std::string> all = lines();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i] == text) {
                return static_cast<int>(i);
            }
        }
        // A missing line is recorded and 0 returned, so the caller goes on with the first line.
        ADD_FAILURE() << "no line " << text;
        return 0;
    }

    // A right-click on a line of the document; true when "Edit Setting..." is offered.
    bool rightClick(int line) const {
        // The spy is made before the event is sent, so an emission during the click is counted.
        QSignalSpy offered(editor, &TextEditorWindow::editSettingOffered);
        DocumentText& text = *editor->text();
        const QTextBlock block = text.document()->findBlockByNumber(line);
        // The point is one pixel right of the cursor at the start of the chosen block, in viewport
        // coordinates, with its global position mapped from the viewport.
        const QPoint at = text.cursorRect(QTextCursor(block)).center() + QPoint(1, 0);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, text.viewport()->mapToGlobal(at));
        QApplication::sendEvent(text.viewport(), &click);
        // The spy is read and the menu hidden only after decodePending has cleared.
        EXPECT_TRUE(eventually([&] { return !editor->decodePending(); }));
        editor->popupMenu()->hide();
        // Exactly one emission counts as offered; none, or a repeat, gives false.
        return offered.count() == 1;
    }
    // A right-click on the line, then "Edit Setting..." of the pop-up menu.
    void editSettingAt(int line) const {
        // When nothing is offered the ASSERT returns from here, so the pop-up menu's first action
        // is triggered only after an offer.
        ASSERT_TRUE(rightClick(line));
        editor->popupMenu()->actions().front()->trigger();
    }

    ShellRun run;
    TextEditorWindow* editor = nullptr;
};

}  // namespace corlinth::gui::testing
