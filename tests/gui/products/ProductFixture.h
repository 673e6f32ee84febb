/*
 * Holds a template fixture for structured-product editors and helpers that send raw mouse events.
 * ProductRun clears queued file-dialog answers, starts the program, opens the product, then waits
 * until the editor has finished starting and is the active window; its destructor clears the queue
 * again so no answer carries over to the next test. Menu items are found by object name and
 * triggered directly, and list picks set the index and then emit activated as a user's choice
 * would. The free functions send press, move, release and double-click events straight to a
 * widget, and screenshot saves a window's picture in the build folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <string>

#include "gui/app/ShellFixture.h"
#include "gui/document/FileDialogs.h"

namespace corlinth::gui::testing {

// A run of the program with one structured product chosen, its editor started and shown.
template <class Editor>
class ProductRun {
  public:
    explicit ProductRun(const char* product) {
        FileDialogs::clearQueuedAnswers();
        run.provideValidConfiguration();
        run.start();
        EXPECT_TRUE(eventually([&] { return run.child(product)->isVisible(); }));
        run.openProduct(product);
        // The cast gives null when the main window is another editor type; the failure is
        // recorded.
        editor = dynamic_cast<Editor*>(run.shell->mainWindow());
        EXPECT_NE(editor, nullptr);
        EXPECT_TRUE(eventually([&] { return !editor->startPending(); }));
        editor->activateWindow();
        // Activation can complete asynchronously, so the fixture polls until the window reports
        // itself active.
        EXPECT_TRUE(eventually([&] { return editor->isActiveWindow(); }));
    }
    ~ProductRun() { FileDialogs::clearQueuedAnswers(); }

    QAction* action(const char* name) const {
        return editor->template findChild<QAction*>(QString::fromLatin1(name));
    }
    // A menu item as the user chooses it: nothing happens while it is disabled.
    void choose(const char* name) const {
        QAction* item = action(name);
        ASSERT_NE(item, nullptr) << name;
        item->trigger();
    }
    QWidget* window(const char* name) const { return run.window(name); }
    template <class T>
    T* child(QWidget* parent, const char* name) const {
        return parent->findChild<T*>(QString::fromLatin1(name));
    }
    // The user picks an entry of a list.
    static void pick(QComboBox* list, int index) {
        list->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it
        // is emitted by hand with the same index.
        emit list->activated(index);
    }
    bool messageShowing() const { return run.messageBox().isVisible(); }
    std::string messageText() const { return run.messageBox().text().toStdString(); }

    ShellRun run;
    Editor* editor = nullptr;
};

// Mouse events with the buttons held, as a drag has them.
inline void sendMouse(QWidget* widget, QEvent::Type type, QPoint point,
                      Qt::MouseButton button = Qt::LeftButton,
                      Qt::MouseButtons held = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Both the local and the global position are given, the global one mapped from the widget, so
    // handlers reading either see the same point.
    QMouseEvent event(type, QPointF(point), QPointF(widget->mapToGlobal(point)), button, held,
                      modifiers);
    QApplication::sendEvent(widget, &event);
}
inline void press(QWidget* w, QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    sendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, modifiers);
}
inline void move(QWidget* w, QPoint p) {
    // A move reports no button of its own while Left is held, as during a drag.
    sendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
}
inline void release(QWidget* w, QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // On release the button is reported but no longer counted as held.
    sendMouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, modifiers);
}
inline void doubleClick(QWidget* w, QPoint p) {
    // Follows the order Qt delivers for a double click: press, release, double-click event,
    // release.
    press(w, p);
    release(w, p);
    sendMouse(w, QEvent::MouseButtonDblClick, p);
    release(w, p);
}

// The picture of a window in the build folder, to be looked at.
inline void screenshot(QWidget& window, const char* name) {
    const QString folder = QStringLiteral(CORLINTH_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    // qWait processes pending events for 50 ms before the window is grabbed.
    QTest::qWait(50);
    // The picture is saved as name.png in the screenshots folder; a failed save is a test failure.
    EXPECT_TRUE(window.grab().save(folder + QLatin1Char('/') + QString::fromLatin1(name) +
                                   QStringLiteral(".png")));
}

}  // namespace corlinth::gui::testing
