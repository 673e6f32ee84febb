#include "gui/midi/TransportForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextBlock>
#include <algorithm>

#include "core/app/DocumentPaths.h"
#include "core/app/FixedTexts.h"
#include "core/midi/FirmwareImage.h"
#include "core/midi/PortList.h"
#include "core/midi/TransmissionTexts.h"
#include "core/midi/TransportLayout.h"
#include "core/products/TextCatalogue.h"
#include "gui/app/MessageBoxWindow.h"
#include "gui/app/ProductMainWindow.h"
#include "gui/app/QtText.h"
#include "gui/app/Shell.h"
#include "gui/app/ShellEditorEnvironment.h"
#include "gui/app/WindowMark.h"
#include "gui/document/DocumentText.h"
#include "gui/document/FileDialogs.h"
#include "gui/document/TextEditorWindow.h"
#include "gui/midi/TransportClient.h"
#include "platform/FileService.h"

namespace corlinth::gui {
namespace {

namespace tx = transmissionTexts;

// The window as designed. Its height, as the layout gives it, counts the title bar and the
// frame; the rest is the client area.
constexpr int kFrameHeight = 30;
constexpr int kFirstLineTop = 12;
constexpr int kLinePitch = 16;
constexpr int kTextLeft = 25;
constexpr int kControlWidth = 330;
constexpr int kButtonHeight = 33;
// The background's grey levels, left to right.
constexpr int kLeftGrey = 222;
constexpr int kRightGrey = 255;

}  // namespace

TransportForm::TransportForm(Shell& shell, const ProductRecord& product)
    : ManagedWindow(shell, windows::transport),
      m_product(product),
      m_timers(this),
      m_engine(shell.midiOutput(), m_timers, *this, product, shell.platformMode()) {
    m_timers.setHandler([this](TransmissionTimer timer) { m_engine.timerFired(timer); });
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        m_lines[i] = new QLabel(this);
        m_lines[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    }
    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("ComboBox1"));
    connect(m_list, &QComboBox::currentIndexChanged, this, &TransportForm::portChosen);

    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("Button1"));
    QFont bold = m_button->font();
    bold.setBold(true);
    m_button->setFont(bold);
    m_button->setText(qt(m_engine.caption()));
    // The button acts as soon as it goes down; its click would be a second press.
    connect(m_button, &QPushButton::pressed, this, &TransportForm::press);

    m_listTimer.setParent(this);  // found by its name, as the engine's timers are
    m_listTimer.setObjectName(QStringLiteral("ListTimer"));
    m_listTimer.setInterval(kListRefreshMs);
    connect(&m_listTimer, &QTimer::timeout, this, &TransportForm::listTimerFired);

    connectEditor();
    transportsetup();
}

TransportForm::~TransportForm() = default;

// ---- the product's editor ----

TextEditorWindow* TransportForm::textEditor() const {
    ProductMainWindow* main = shell().mainWindow();
    return main ? qobject_cast<TextEditorWindow*>(&main->window()) : nullptr;
}

TransportClient* TransportForm::structuredEditor() const {
    return dynamic_cast<TransportClient*>(shell().mainWindow());
}

void TransportForm::connectEditor() {
    TextEditorWindow* editor = textEditor();
    if (editor == nullptr) {
        return;
    }
    connect(editor, &TextEditorWindow::programRequested, this, &TransportForm::leaveFirmwareMode);
    connect(editor, &TextEditorWindow::firmwareLoadRequested, this, &TransportForm::loadFirmware);
}

// ---- layout ----

void TransportForm::transportsetup() {
    const bool firmware = m_engine.firmwareMode();
    setWindowTitle(qt(transportWindowCaption(m_product.displayName, firmware)));
    const std::array<std::string, 2> texts = instructionTexts(
        shell().platformMode(), m_product.displayName, shell().chosenPort().name, firmware);
    const QFontMetrics metrics(m_lines[0]->font());
    const TransportLayout layout = layoutTransportWindow(
        texts, kDesignWidth,
        [&metrics](std::string_view text) { return metrics.horizontalAdvance(qt(text)); },
        shell().platformMode());
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        m_lines[i]->setText(qt(layout.lines[i]));
        m_lines[i]->setGeometry(kTextLeft, kFirstLineTop + static_cast<int>(i) * kLinePitch,
                                kDesignWidth - kTextLeft, kLinePitch);
    }
    const int controlLeft = (kDesignWidth - kControlWidth) / 2;
    m_list->setGeometry(controlLeft, layout.listTop, kControlWidth, m_list->sizeHint().height());
    m_list->setVisible(layout.portListVisible);
    m_button->setGeometry(controlLeft, layout.buttonTop, kControlWidth, kButtonHeight);
    setFixedSize(kDesignWidth, layout.windowHeight - kFrameHeight);
}

void TransportForm::paintEvent(QPaintEvent* event) {
    (void)event;
    // One band per grey level, from the left edge to the right.
    QPainter painter(this);
    const int levels = kRightGrey - kLeftGrey + 1;
    const int w = width();
    for (int band = 0; band < levels; ++band) {
        const int left = band * w / levels;
        const int right = (band + 1) * w / levels;
        const int grey = kLeftGrey + band;
        painter.fillRect(left, 0, right - left, height(), QColor(grey, grey, grey));
    }
}

// ---- showing and closing ----

void TransportForm::showEvent(QShowEvent* event) {
    ManagedWindow::showEvent(event);
    if (shell().preparingWindows() || mark().shownAgain()) {
        return;  // prepared out of sight, or back after a message: nothing starts afresh
    }
    transportsetup();
    m_firstRefresh = true;
    if (!shell().macMode()) {
        // The list is right from the moment the window opens, whenever the platform gets
        // round to activating it.
        listTimerFired();
        m_listTimer.start();
    }
}

void TransportForm::changeEvent(QEvent* event) {
    ManagedWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() &&
        !shell().macMode() && !shell().preparingWindows()) {
        listTimerFired();
    }
}

void TransportForm::closeEvent(QCloseEvent* event) {
    event->accept();
    const bool passRunning = m_engine.isTransmitting();
    m_engine.windowClosed();
    m_listTimer.stop();
    m_button->setDown(false);
    if (TextEditorWindow* editor = textEditor()) {
        // A pass cut short by the closing ends as a cancel does, with the caret at the end.
        if (passRunning) {
            editor->text()->moveCaretToEnd();
        }
        editor->transportClosed();
    } else if (TransportClient* client = structuredEditor()) {
        client->transportClosed();
    }
}

// ---- the port list ----

void TransportForm::listTimerFired() {
    // Not while sending: the list stays as it is for the port in use.
    if (m_engine.isTransmitting() || m_engine.isTimerRunning(TransmissionTimer::Firmware)) {
        return;
    }
    refreshmidioutputlist(m_firstRefresh);
}

void TransportForm::refreshmidioutputlist(bool firstRefresh) {
    m_firstRefresh = false;
    const std::vector<MidiPort> found = shell().midiOutput().listPorts();
    const PortListRefresh refresh =
        corlinth::refreshmidioutputlist(m_ports, found, shell().chosenPort(), firstRefresh);
    if (!refresh.rebuilt) {
        return;  // an open drop-down stays as it is
    }
    m_ports = refresh.entries;
    {
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        for (const MidiPort& port : m_ports) {
            m_list->addItem(qt(port.name));
        }
        if (refresh.selected) {
            m_list->setCurrentIndex(static_cast<int>(*refresh.selected));
        }
    }
    shell().setChosenPort(refresh.chosen);
}

void TransportForm::portChosen(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < m_ports.size()) {
        shell().setChosenPort(m_ports[static_cast<std::size_t>(index)]);
    }
}

// ---- the button ----

void TransportForm::takeDocument() {
    if (TextEditorWindow* editor = textEditor()) {
        m_engine.setTextDocument(editor->text()->lines(), sendingParser(editor->catalogue()));
    } else if (TransportClient* client = structuredEditor()) {
        m_engine.setStructuredSteps(client->sendingSteps(), client->sendingProfile());
    }
}

void TransportForm::press() {
    // The engine keeps what it has while a pass runs, so the document is taken for the press
    // that starts one.
    if (!m_engine.firmwareMode()) {
        takeDocument();
    }
    m_engine.press(shell().chosenPort());
}

// ---- the firmware update ----

void TransportForm::leaveFirmwareMode() {
    if (m_engine.firmwareMode() && m_engine.leaveFirmwareMode()) {
        transportsetup();
    }
}

void TransportForm::loadFirmware() {
    TextEditorWindow* editor = textEditor();
    if (editor == nullptr || editor->transportOpen()) {
        return;
    }
    ShellEditorEnvironment& environment = shell().editorEnvironment();
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.title = qt(tx::firmwareDialogTitle);
    request.folder = qt(joinDocumentPath(environment.documentsRoot().toStdString(),
                                         m_product.documentsFolder, platform::nativeSeparator()));
    request.filter = qt(tx::firmwareDialogFilter);
    request.defaultExtension = qt(tx::firmwareDefaultExtension);
    // Under the compatibility layer the dialog would open behind the editor.
    const bool mac = shell().macMode();
    if (mac) {
        editor->hide();
    }
    const std::optional<QString> path = FileDialogs::ask(editor, request);
    if (mac) {
        editor->show();
    }
    if (!path) {
        return;
    }
    const std::string file = path->toStdString();
    const std::optional<std::uint64_t> size = platform::fileSize(file);
    if (!size) {
        environment.warning(qt(texts::fileDoesNotExist), editor->centre());
        return;
    }
    std::string readError;
    bool readFailed = false;
    const FirmwareLoad load = loadFirmwareUpdate(m_product, *size, [&]() -> Bytes {
        const std::optional<std::string> bytes =
            platform::readFile(file, &readError, firmwareFormat::maxFileSize);
        if (!bytes) {
            // A file that has grown past the limit since its size was taken is refused as
            // any file too large for an update is (nothing read is no update); other
            // failures keep the system's own words.
            const std::optional<std::uint64_t> now = platform::fileSize(file);
            readFailed = !now || *now <= firmwareFormat::maxFileSize;
            return {};
        }
        return Bytes(bytes->begin(), bytes->end());
    });
    if (readFailed) {
        // The file could not be read: the system's own words say why.
        environment.warning(QString::fromStdString(readError), editor->centre());
        return;
    }
    if (!load.image) {
        environment.warning(qt(load.warning), editor->centre());
        return;
    }
    if (!m_engine.enterFirmwareMode(*load.image)) {
        return;
    }
    transportsetup();
    editor->openTransport();
}

// ---- what the engine asks of the window ----

bool TransportForm::messageBoxVisible() const {
    return shell().messageBox().isVisible();
}

void TransportForm::setButtonCaption(std::string_view caption) {
    if (m_button != nullptr) {
        m_button->setText(qt(caption));
    }
}

void TransportForm::showNotice(NoticeKind kind, std::string_view text) {
    if (TextEditorWindow* editor = textEditor()) {
        editor->setPendingAction(TextEditorWindow::None);
    } else if (TransportClient* client = structuredEditor()) {
        client->clearPendingAction();
    }
    const QPoint centre = centrePoint();
    m_button->setDown(false);
    hideForMessage();
    if (kind == NoticeKind::Information) {
        shell().messageBox().MsgInfo(qt(text), centre);
    } else {
        shell().messageBox().MsgWarning(qt(text), centre);
    }
}

void TransportForm::highlightLine(const LineSelection& line) {
    TextEditorWindow* editor = textEditor();
    if (editor == nullptr) {
        return;
    }
    DocumentText& text = *editor->text();
    const QTextBlock block = text.document()->findBlockByNumber(static_cast<int>(line.line));
    if (!block.isValid()) {
        return;
    }
    QTextCursor cursor(text.document());
    cursor.setPosition(block.position());
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    text.setTextCursor(cursor);
}

void TransportForm::caretToStart() {
    if (TextEditorWindow* editor = textEditor()) {
        editor->text()->moveCaretToStart();
    }
}

void TransportForm::caretToEnd() {
    if (TextEditorWindow* editor = textEditor()) {
        editor->text()->moveCaretToEnd();
    } else if (TransportClient* client = structuredEditor()) {
        client->transportCaretToEnd();
    }
}

void TransportForm::focusWindow() {
    // Only within the program: a pass running behind another application leaves it alone.
    if (isVisible() && QApplication::activeWindow() != nullptr) {
        activateWindow();
    }
}

}  // namespace corlinth::gui
