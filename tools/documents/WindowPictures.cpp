/*
 * Takes pictures of a product's windows by running the program's own shell offscreen. The run uses
 * a temporary folder holding a prepared configuration, a MIDI output that sends nothing, and shell
 * services that do nothing. Run starts the shell, chooses and opens the product, and waits until
 * its editor has settled. Each take opens the named example through File > Open with a queued
 * file-dialog answer, which is skipped when that example is already open. It then renders the
 * editor, or opens one dialog, renders it and cancels it. Waiting polls the event loop with time
 * limits, and every failure stops the generator through fail.
 */
#include "WindowPictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QThread>
#include <functional>

#include "TextExample.h"
#include "core/app/Configuration.h"
#include "core/document/SettingLine.h"
#include "core/midi/MidiOutput.h"
#include "core/products/TextCatalogue.h"
#include "gui/app/Shell.h"
#include "gui/app/ShippedDocuments.h"
#include "gui/app/TextEditorMain.h"
#include "gui/document/DocumentText.h"
#include "gui/document/FileDialogs.h"
#include "gui/document/TextEditorWindow.h"
#include "gui/products/routing/RoutingWindow.h"
#include "gui/products/velocity/VelocityWindow.h"

namespace corlinth::gui {

// The program registers the documents this tool writes; the tool's own run of the program
// has none yet, and needs none: it never installs them.
void registerShippedDocuments() {}

}  // namespace corlinth::gui

namespace corlinth::documents {
namespace {

// The run sends nothing.
class NoMidiOutput : public MidiOutput {
  public:
    // There are no ports, open and the sends report failure, and close reports success.
    std::vector<MidiPort> listPorts() override { return {}; }
    bool open(int) override { return false; }
    bool sendShort(const Bytes&) override { return false; }
    bool sendLong(const Bytes&) override { return false; }
    bool close() override { return true; }
    bool isOpen() const override { return false; }
};

QString q(std::string_view text) {
    // The byte length is passed explicitly, because a string_view need not end in a null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Lets the program's timers and the window system's events run until `done`, at most five
// seconds.
bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    // done is checked before each pass, so a condition that is already true returns at once
    // without processing any events.
    while (!done()) {
        if (clock.elapsed() > 5000) {
            return false;
        }
        // Each pass processes events for up to 10 ms and then sleeps 1 ms; the five-second limit
        // is measured in wall-clock milliseconds.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Lets a shown window settle (its activation, its deferred layout).
void settle() {
    QElapsedTimer clock;
    clock.start();
    // Always spends about 100 ms processing events, whatever happens, unlike waitFor, which stops
    // as soon as its condition holds.
    while (clock.elapsed() < 100) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

QImage render(QWidget& window) {
    constexpr int scale = 2;
    // The image is twice the widget's size in pixels and has a device pixel ratio of 2, so render
    // draws the logical size at double resolution. For example, a 400x300 window gives an 800x600
    // image.
    QImage image(window.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // The image is filled with the palette's window colour first, so any area the widget leaves
    // unpainted is not transparent.
    image.fill(window.palette().window().color());
    window.render(&image);
    return image;
}

}  // namespace

class WindowPictures::Run {
  public:
    Run(const ProductRecord& product, const QDir& examples)
        : m_product(product), m_examples(examples) {
        const QDir root(m_dir.path());
        // "program" becomes the current directory and holds config.ini, and "Documents" becomes
        // the user documents folder.
        if (!m_dir.isValid() || !root.mkpath(QStringLiteral("program")) ||
            !root.mkpath(QStringLiteral("Documents"))) {
            fail("cannot make a folder for the run that takes the pictures");
        }
        // A configuration as an earlier run left it, so that no first run installs anything.
        QFile configuration(root.filePath(QStringLiteral("program/config.ini")));
        const std::string bytes = configurationFileBytes();
        if (!configuration.open(QIODevice::WriteOnly) ||
            configuration.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                static_cast<qint64>(bytes.size())) {
            fail("cannot write the configuration of the run that takes the pictures");
        }
        configuration.close();

        gui::StartupEnvironment environment;
        environment.currentDirectory = root.filePath(QStringLiteral("program")).toStdString();
        environment.userDocumentsFolder = root.filePath(QStringLiteral("Documents")).toStdString();
        environment.loginName = "corlinth";
        gui::ShellServices services;
        // No sound, no program exit, and no opening of external links during the run.
        services.beep = [] {};
        services.endProgram = [] {};
        services.openExternal = [](const QUrl&) {};
        // The shell is given m_midi by reference, and m_midi is declared before m_shell, so it is
        // built before the shell and outlives it.
        m_shell = std::make_unique<gui::Shell>(CommandLineOptions{}, m_midi, environment, services);
        m_shell->start();
        // The product is chosen by its display name, as the selection window lists it.
        if (!m_shell->chooseProduct(product.displayName)) {
            fail("the selection window does not offer " + std::string(product.displayName));
        }
        m_shell->openSelectedProduct();
        // The constructor returns only when the editor counts as ready, waiting at most five
        // seconds.
        if (!waitFor([this] { return ready(); })) {
            fail("the editor of " + std::string(product.displayName) + " did not start");
        }
    }

    ~Run() {
        // Queued answers are cleared so that none remains for a later run, and the shell is then
        // destroyed while the temporary folder still exists.
        gui::FileDialogs::clearQueuedAnswers();
        // The editor asks nothing on closing: the tool never changes a document.
        m_shell.reset();
    }

    QImage take(const QString& resource, const QString& what) {
        // Every picture is of the named example, and open returns at once when that example is
        // already open.
        open(resource);
        if (what == QLatin1String("window")) {
            QWidget& window = m_shell->mainWindow()->window();
            settle();
            return render(window);
        }
        if (what == QLatin1String("user")) {
            auto* velocity = dynamic_cast<gui::VelocityWindow*>(m_shell->mainWindow());
            if (velocity == nullptr) {
                fail("only the velocity editor has a User Curve dialog");
            }
            velocity->editUserCurve();
            return dialogPicture("TBtnBottomDlg1");
        }
        bool number = false;
        // Any other name must be a positive integer, so "0", "-1" or "abc" stops the generator.
        const int n = what.toInt(&number);
        if (!number || n < 1) {
            fail("a picture of \"" + what.toStdString() + "\" is not one the tool can take");
        }
        // The kind of editor decides what N means: row N - 1 of the routing list (rows are counted
        // from zero), the box of channel N in the velocity editor, and otherwise the N-th setting
        // of a text document.
        if (auto* routing = dynamic_cast<gui::RoutingWindow*>(m_shell->mainWindow())) {
            routing->editRow(n - 1);
            return dialogPicture("TBtnBottomDlg");
        }
        if (auto* velocity = dynamic_cast<gui::VelocityWindow*>(m_shell->mainWindow())) {
            const QLineEdit* box = velocity->assignmentBox(n);
            if (box == nullptr) {
                fail("the velocity editor has no channel " + std::to_string(n));
            }
            // The double-click lands at the centre of the box, given in the coordinates of the
            // assignment group.
            velocity->assignmentDoubleClicked(
                box->mapTo(velocity->assignmentGroup(), box->rect().center()));
            return dialogPicture("TBtnBottomDlg2");
        }
        return settingPicture(n);
    }

  private:
    gui::TextEditorWindow* textEditor() const {
        auto* main = dynamic_cast<gui::TextEditorMain*>(m_shell->mainWindow());
        return main != nullptr ? &main->editor() : nullptr;
    }

    bool ready() const {
        // A text editor counts as ready once its layout is no longer pending, a structured editor
        // once its start is no longer pending, and any other main window never does.
        if (!m_shell->productOpen() || m_shell->mainWindow() == nullptr) {
            return false;
        }
        if (const gui::TextEditorWindow* editor = textEditor()) {
            return !editor->layoutPending();
        }
        const auto* structured = dynamic_cast<gui::StructuredEditorWindow*>(m_shell->mainWindow());
        return structured != nullptr && !structured->startPending();
    }

    QString examplePath(const QString& resource) const {
        for (const ExampleDocument& example : m_product.examples) {
            if (q(example.resource) == resource) {
                QString name = q(example.fileName);
                // A file name that starts with a backslash loses it. The path is the name under a
                // folder called after the product's display name inside the examples folder.
                if (name.startsWith(QLatin1Char('\\'))) {
                    name.remove(0, 1);
                }
                return m_examples.filePath(q(m_product.displayName) + QLatin1Char('/') + name);
            }
        }
        fail(std::string(m_product.displayName) + " has no example " + resource.toStdString());
    }

    // File > Open... on the example, as the user opens it.
    void open(const QString& resource) {
        // Only the resource this run opened last is remembered.
        if (resource == m_openExample) {
            return;
        }
        const QString path = examplePath(resource);
        // The answer is queued before the open, so the file dialog the editor shows takes it.
        gui::FileDialogs::queueAnswer(path);
        QString opened;
        if (gui::TextEditorWindow* editor = textEditor()) {
            editor->openDocument();
            opened = editor->fileName();
        } else if (auto* structured =
                       dynamic_cast<gui::StructuredEditorWindow*>(m_shell->mainWindow())) {
            structured->openDocument();
            opened = structured->fileName();
        }
        // The open counts only when the editor reports exactly this path. A main window of neither
        // kind leaves opened empty and fails here.
        if (opened != path) {
            fail("the editor did not open " + path.toStdString());
        }
        m_openExample = resource;
    }

    // Edit Setting on the n-th setting of the open text document.
    QImage settingPicture(int n) {
        gui::TextEditorWindow* editor = textEditor();
        const TextCatalogue* catalogue = editor != nullptr ? editor->catalogue() : nullptr;
        if (catalogue == nullptr) {
            fail("the settings of " + std::string(m_product.displayName) + " have no dialogs");
        }
        const std::vector<std::string> lines = editor->text()->lines();
        int found = 0;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            // Only lines that begin with "F0 " and are either the first line or follow an empty
            // line are looked at.
            if (!lines[line].starts_with("F0 ") || (line > 0 && !lines[line - 1].empty())) {
                continue;
            }
            const std::string_view dialog = catalogue->dialogFor(parseLine(lines[line]));
            // Because of short-circuiting, found is counted up only for settings that have a
            // dialog, so N counts only those settings.
            if (dialog.empty() || ++found < n) {
                continue;
            }
            const QTextBlock block =
                editor->text()->document()->findBlockByNumber(static_cast<int>(line));
            // The point is the centre of the caret rectangle at the start of that line's block.
            const QPoint at = editor->text()->cursorRect(QTextCursor(block)).center();
            // The edit is requested one pixel to the right of that point, and the global position
            // for the popup menu is mapped from the viewport.
            editor->requestEdit(at + QPoint(1, 0), editor->text()->viewport()->mapToGlobal(at));
            if (!waitFor([editor] { return !editor->decodePending(); })) {
                fail("Edit Setting found nothing on " + lines[line]);
            }
            // The popup menu that the request showed is hidden, and Edit Setting is then invoked
            // directly.
            editor->popupMenu()->hide();
            editor->editSetting();
            return dialogPicture(dialog);
        }
        fail("the example has no setting #" + std::to_string(n) + " with a dialog");
    }

    // The dialog that has just been opened, pictured and then cancelled.
    QImage dialogPicture(std::string_view name) {
        QWidget* dialog = m_shell->findWindow(name);
        // The dialog is found by its window name and must become visible within the wait limit.
        if (dialog == nullptr || !waitFor([dialog] { return dialog->isVisible(); })) {
            fail("the dialog " + std::string(name) + " did not open");
        }
        settle();
        // The picture is taken before the dialog is closed.
        const QImage picture = render(*dialog);
        // The dialog is closed through its button named CancelBtn, and a dialog without one stops
        // the generator.
        auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("CancelBtn"));
        if (cancel == nullptr) {
            fail("the dialog " + std::string(name) + " has no Cancel button");
        }
        cancel->click();
        // Settling after the click lets the dialog close before the next picture is taken.
        settle();
        return picture;
    }

    const ProductRecord& m_product;
    QDir m_examples;
    // Declared before m_shell, so the temporary folder outlives the shell that runs inside it.
    QTemporaryDir m_dir;
    NoMidiOutput m_midi;
    std::unique_ptr<gui::Shell> m_shell;
    QString m_openExample;
};

WindowPictures::WindowPictures(const ProductRecord& product, const QDir& examples)
    : m_run(std::make_unique<Run>(product, examples)) {}

// Defined here, where Run is a complete type, as the unique_ptr destructor needs.
WindowPictures::~WindowPictures() = default;

QImage WindowPictures::take(const QString& exampleResource, const QString& what) {
    return m_run->take(exampleResource, what);
}

}  // namespace corlinth::documents
