/*
 * Keeps the run's top-level windows and decides which of them is shown. Each window enters through
 * manage, which names it, gives it a WindowMark and appends it to m_windows; the
 * destroyed-connection made there removes it again and clears any of the shell's own pointers to
 * it. start creates the program's four windows, chooseProduct and then openSelectedProduct create
 * the product's windows through the factory, rank them with rankforms and show each dialog once
 * out of sight with visinvis. hideForMessage marks a window that steps aside for a message,
 * reenableforms brings back the window the stacking rule picks, and windowDeactivated pulls a
 * dialog back to the front.
 */
#include "gui/app/Shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "core/app/WindowStacking.h"
#include "core/document/EditorTexts.h"
#include "gui/app/AboutBox.h"
#include "gui/app/MacMidiWindow.h"
#include "gui/app/MessageBoxWindow.h"
#include "gui/app/ProductMainWindow.h"
#include "gui/app/ProductSelectWindow.h"
#include "gui/app/QtText.h"
#include "gui/app/ShellEditorEnvironment.h"
#include "gui/app/ShippedDocuments.h"
#include "gui/app/WindowMark.h"
#include "platform/FileService.h"

namespace corlinth::gui {
namespace {

// Milliseconds between Mac mode's checks of whether re-shown windows have become visible.
constexpr int kMacReshowCheckMs = 1000;

// A window without a mark counts as standalone, so any widget can be given a level.
int levelOf(const QWidget& window) {
    const WindowMark* mark = WindowMark::of(window);
    return mark ? mark->level() : windowLevel::standalone;
}

}  // namespace

StartupEnvironment StartupEnvironment::ofThisProcess() {
    StartupEnvironment environment;
    environment.currentDirectory = platform::currentDirectory();
    environment.userDocumentsFolder = platform::userDocumentsFolder();
    environment.loginName = platform::loginName();
    return environment;
}

Shell::Shell(const CommandLineOptions& options, MidiOutput& midiOutput,
             StartupEnvironment environment, ShellServices services)
    : m_options(options),
      m_midiOutput(midiOutput),
      m_environment(std::move(environment)),
      m_services(std::move(services)),
      m_pseudoModal(options.mode),
      m_editorEnvironment(std::make_unique<ShellEditorEnvironment>(*this)) {
    // Services and the free-space query left empty are filled with the desktop's own actions, so a
    // test need supply only the ones it records.
    registerShippedDocuments();
    if (!m_environment.freeSpace) {
        m_environment.freeSpace = [](const std::string& folder) {
            return platform::freeSpace(folder);
        };
    }
    if (!m_services.beep) {
        m_services.beep = [] { QApplication::beep(); };
    }
    if (!m_services.endProgram) {
        m_services.endProgram = [] { QCoreApplication::quit(); };
    }
    if (!m_services.openExternal) {
        m_services.openExternal = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    }
    // Registered here so that every later call to the factory finds the product window classes.
    registerProductWindows(m_factory);
    m_reshowTimer.setInterval(kMacReshowCheckMs);
    connect(&m_reshowTimer, &QTimer::timeout, this, &Shell::clearReshowMarksOnceVisible);
}

Shell::~Shell() {
    // With m_main cleared, the destroyed handler skips its main-window branch while windows are
    // deleted.
    m_main = nullptr;
    // Newest first, as the product's windows may refer to the ones created before them.
    while (!m_windows.empty()) {
        // Each delete fires the destroyed handler set up in manage, which erases the window from
        // m_windows; that is what shortens the vector and ends the loop.
        delete m_windows.back();
    }
}

void Shell::start() {
    m_selection = new ProductSelectWindow(*this);
    m_about = new AboutBox(*this);
    m_messageBox = new MessageBoxWindow(*this);
    m_macMidi = new MacMidiWindow(*this);
    m_selection->show();
}

WindowMark& Shell::manage(QWidget& window, std::string_view name) {
    // The name is set even on an already managed window, so a second call can rename it but gets
    // the same mark back.
    if (!name.empty()) {
        window.setObjectName(qt(name));
    }
    if (WindowMark* mark = WindowMark::of(window)) {
        return *mark;
    }
    auto* mark = new WindowMark(*this, window);
    m_windows.push_back(&window);
    // The window is captured only to compare addresses; nothing is read through it after it is
    // gone.
    connect(&window, &QObject::destroyed, this, [this, &window] {
        std::erase(m_windows, &window);
        if (m_selection == &window) {
            m_selection = nullptr;
        } else if (m_about == &window) {
            m_about = nullptr;
        } else if (m_messageBox == &window) {
            m_messageBox = nullptr;
        } else if (m_macMidi == &window) {
            m_macMidi = nullptr;
        }
        // The product's editor is matched through its widget, stored in m_mainWidget when the
        // product was opened.
        if (m_main != nullptr && m_mainWidget == &window) {
            m_main = nullptr;
            m_mainWidget = nullptr;
        }
    });
    return *mark;
}

void Shell::hideForMessage(QWidget& window) {
    // The reshow mark tells reenableforms which window made room for a message; a window without a
    // mark is only hidden.
    if (WindowMark* mark = WindowMark::of(window)) {
        mark->setReshowMark(true);
    }
    window.hide();
}

void Shell::centreOn(QWidget& window, QPoint centre) {
    const QSize frame = window.frameGeometry().size();
    const TopLeft place = centredOn(centre.x(), centre.y(), frame.width(), frame.height());
    window.move(place.left, place.top);
}

void Shell::showInFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

QWidget* Shell::findWindow(std::string_view name) const {
    const QString wanted = qt(name);
    for (QWidget* window : m_windows) {
        if (window->objectName() == wanted) {
            return window;
        }
    }
    return nullptr;
}

bool Shell::chooseProduct(std::string_view displayName) {
    // A second choice, or a name the registry does not know, is refused, so the product cannot
    // change once chosen.
    if (!m_selectedProduct.empty() || findProduct(displayName) == nullptr) {
        return false;
    }
    m_selectedProduct = std::string(displayName);
    return true;
}

void Shell::openSelectedProduct() {
    const ProductRecord* record = product();
    if (record == nullptr || m_productOpen) {
        return;
    }
    ProductMainWindow* main = m_factory.createMain(*this, *record);
    // The editor is managed before its companions, so it comes first among the product's windows
    // in creation order.
    manage(main->window(), record->mainWindow);
    m_main = main;
    m_mainWidget = &main->window();
    for (std::string_view companion : record->companionWindows) {
        // A companion name the factory returns no window for is skipped.
        if (QWidget* window = m_factory.create(*this, *record, companion)) {
            manage(*window, companion);
        }
    }
    m_selection->hide();
    rankforms();
    visinvis();
    m_productOpen = true;
    // The destroyed handler may have cleared m_main during the preparation; the editor setup below
    // is then skipped.
    if (m_main == nullptr) {
        return;
    }
    m_main->setProgramMenuCaption(qt(editor_texts::programItem(record->displayName)));
    if (macMode()) {
        Qt::WindowFlags flags =
            Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (record->editorKind == EditorKind::Text) {
            flags |= Qt::WindowMaximizeButtonHint;
        }
        m_main->window().setWindowFlags(flags);
    }
    // The firmware update menu needs both the product's flag and the command-line switch.
    if (record->firmwareUpdateMenu && m_options.firmwareUpdateMenu) {
        m_main->setFirmwareUpdateMenuVisible(true);
    }
    m_main->window().show();
}

void Shell::rankforms() {
    for (QWidget* window : m_windows) {
        // Every window in m_windows went through manage, so each has a mark.
        WindowMark::of(*window)->setLevel(windowLevelOf(window->objectName().toStdString()));
    }
}

void Shell::visinvis() {
    // The flag makes windowDeactivated ignore the activation changes caused by the quick show and
    // hide below.
    m_preparingWindows = true;
    // The application's main window goes off the screen to the right, and every dialog is
    // centred on it, so that showing them happens out of sight.
    const QScreen* screen =
        m_selection->screen() ? m_selection->screen() : QGuiApplication::primaryScreen();
    // The selection window goes 100 pixels past the screen's right edge, e.g. to 2019 when the
    // right edge is 1919, or to 10000 when no screen is found.
    const int offScreen = screen ? screen->geometry().right() + 100 : 10000;
    m_selection->move(offScreen, m_selection->y());
    // All dialogs are marked and placed before any is shown; the marks are cleared again right
    // after each hide.
    std::vector<WindowMark*> marked;
    for (QWidget* window : m_windows) {
        WindowMark* mark = WindowMark::of(*window);
        if (mark->level() >= windowLevel::dialog) {
            mark->setReshowMark(true);
            centreOn(*window, m_selection->frameGeometry().center());
            marked.push_back(mark);
        }
    }
    for (WindowMark* mark : marked) {
        mark->window().show();
        mark->window().hide();
        mark->setReshowMark(false);
    }
    m_preparingWindows = false;
}

void Shell::reenableforms() {
    // The stack is built in the order of m_windows, so the index windowToShowAgain returns selects
    // the window directly.
    std::vector<StackedWindow> stack;
    stack.reserve(m_windows.size());
    for (const QWidget* window : m_windows) {
        const WindowMark* mark = WindowMark::of(*window);
        stack.push_back({mark->level(), mark->reshowMark()});
    }
    const auto found = windowToShowAgain(stack);
    if (!found) {
        return;
    }
    QWidget* window = m_windows[*found];
    if (macMode()) {
        // In Mac mode the beep that bringing the window back would cause is silenced once.
        suppressNextBeep();
    }
    showInFront(*window);
    if (macMode()) {
        // Mac mode keeps the mark until the timer sees the window visible; otherwise it is cleared
        // at once.
        m_reshown.emplace_back(window);
        m_reshowTimer.start();
    } else {
        WindowMark::of(*window)->setReshowMark(false);
    }
}

void Shell::clearReshowMarksOnceVisible() {
    // Entries for destroyed windows are dropped, and visible ones are unmarked and dropped; the
    // timer stops once none remain and reenableforms starts it again.
    std::erase_if(m_reshown, [](const QPointer<QWidget>& window) {
        if (window.isNull()) {
            return true;
        }
        if (window->isVisible()) {
            WindowMark::of(*window)->setReshowMark(false);
            return true;
        }
        return false;
    });
    if (m_reshown.empty()) {
        m_reshowTimer.stop();
    }
}

void Shell::beep() {
    if (m_systemBeepEnabled) {
        m_services.beep();
    }
}

void Shell::endProgram() {
    // Repeated requests, such as several editors closing, end the program only once.
    if (m_ending) {
        return;
    }
    m_ending = true;
    m_services.endProgram();
}

void Shell::openExternal(const QUrl& url) {
    m_services.openExternal(url);
}

void Shell::windowDeactivated(QWidget& window) {
    // Nothing is done while dialogs are prepared or the program ends, for windows below dialog
    // level, or for hidden ones.
    if (m_preparingWindows || m_ending || levelOf(window) < windowLevel::dialog ||
        !window.isVisible()) {
        return;
    }
    // Before a product is open the message box is not pulled back.
    if (&window == m_messageBox && !m_productOpen) {
        return;
    }
    // Only a click on another of the program's own windows counts: the application as a whole
    // losing the activation, a window stacked above this one (a popup dialog, the message
    // box) or a window the shell does not manage (a file dialog) taking it are no reason to
    // come back.
    QWidget* active = QApplication::activeWindow();
    if (active == nullptr || WindowMark::of(*active) == nullptr ||
        levelOf(*active) > levelOf(window)) {
        return;
    }
    QPointer<QWidget> back(&window);
    // Deferred to the event loop so the raise comes after the current activation change; the
    // QPointer skips a window deleted meanwhile.
    QTimer::singleShot(0, this, [back] {
        if (back && back->isVisible()) {
            back->raise();
            back->activateWindow();
        }
    });
    if (m_pseudoModal.beepOnDeactivation()) {
        beep();
    }
}

void Shell::messageBoxClosed(Answer answer) {
    // With a product open, the hidden window comes back before the editor gets the answer; before
    // that, the answer belongs to the selection window's start-up message.
    if (m_productOpen) {
        reenableforms();
        if (m_main != nullptr) {
            m_main->mainjump(answer);
        }
        return;
    }
    if (m_selection != nullptr) {
        m_selection->startupMessageClosed();
    }
}

void Shell::applicationDeactivated() {
    if (!macMode()) {
        return;
    }
    // Losing the application's activation re-enables the system beep, as the command key can no
    // longer be held for this program.
    setSystemBeepEnabled(true);
    if (m_main != nullptr) {
        m_main->applicationDeactivated();
    }
}

}  // namespace corlinth::gui
