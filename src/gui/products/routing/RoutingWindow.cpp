/*
 * Drives the routing editor window: a priority check box, a list with one numbered row per
 * position of RouteDocument, and the comments editor, all placed at fixed pixel positions in a
 * fixed-size area. The window owns a RouteDocument (m_doc), and every action is applied to it
 * first: check box clicks, double-clicks, drops, keys, Edit items, undo and file loads. The window
 * then redraws the rows from it through showRows and moves the current row. The base window drives
 * the protected overrides. Settings reach the system clipboard as the text the document returns,
 * and the setting dialog is found by name and reports back through a callback.
 */
#include "gui/products/routing/RoutingWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include "core/products/routing/RouteFile.h"
#include "core/products/routing/RoutingTexts.h"
#include "gui/app/QtText.h"
#include "gui/document/EditorEnvironment.h"
#include "gui/products/CommentsEditor.h"
#include "gui/products/StructuredLook.h"
#include "gui/products/routing/RoutePriorityList.h"
#include "gui/products/routing/RouteSettingDialog.h"

namespace corlinth::gui {
namespace {

namespace t = texts::routing;

// Handed to the base window's constructor; the other constants are pixel positions and sizes in
// the fixed client area.
constexpr int kStartDelayMs = 10;
constexpr int kClientWidth = 520;
constexpr int kClientHeight = 384;
constexpr int kMargin = 8;
constexpr int kNumberWidth = 22;
constexpr int kListTop = 52;
constexpr int kRowPixelSize = 11;  // a row's text within its 13 pixels

// Cut, copy and menu delete all pass the document's returned text through here, so the clipboard
// holds exactly what the document produced for the row.
void setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(qt(text));
}

}  // namespace

RoutingWindow::RoutingWindow(EditorEnvironment& environment, const ProductRecord& product,
                             QWidget* parent)
    : StructuredEditorWindow(environment, product, EditTarget::SettingsAndComments, kStartDelayMs,
                             parent) {
    // The controls must exist before showDocument, which writes into the list and the check box.
    buildControls();
    showDocument();
}

void RoutingWindow::buildControls() {
    const PlatformMode mode = environment().mode();
    QWidget* area = content();
    // With a fixed client size, every position below is absolute and computed from the constants.
    area->setFixedSize(kClientWidth, kClientHeight);
    const QFont labels = structuredlook::labelFont(mode, font());
    const QFont heading = structuredlook::headingFont(mode, font());

    m_ignorePriority = new QCheckBox(qt(t::ignorePriority), area);
    m_ignorePriority->setObjectName(QStringLiteral("CheckBox1"));
    m_ignorePriority->setFont(labels);
    m_ignorePriority->move(kMargin, 8);
    m_ignorePriority->adjustSize();
    connect(m_ignorePriority, &QCheckBox::clicked, this,
            [this](bool checked) { m_doc.setIgnorePriority(checked); });

    auto* settings = new QLabel(qt(t::settingsHeading), area);
    settings->setObjectName(QStringLiteral("SettingsLabel"));
    settings->setFont(heading);
    settings->move(kMargin, kListTop - 18);
    settings->adjustSize();

    // The list starts after the number column, at 8 + 22 = 30 pixels, and is 520 - 30 - 8 = 482
    // pixels wide.
    const int listLeft = kMargin + kNumberWidth;
    const int listWidth = kClientWidth - listLeft - kMargin;
    m_list = new RoutePriorityList(area);
    QFont rows = font();
    rows.setPixelSize(kRowPixelSize);
    m_list->setFont(rows);
    // The list keeps the height it chose for itself; the labels and comments below are placed from
    // that height.
    m_list->setGeometry(listLeft, kListTop, listWidth, m_list->height());
    // Row numbers are labelled "1." to "N.", right-aligned in the number column, one row height
    // apart and one pixel lower to line up with the list's text. Row index 2, for example, sits at
    // 52 + 1 + 2 × rowHeight.
    for (int row = 0; row < RouteDocument::positionCount; ++row) {
        auto* number = new QLabel(QString::number(row + 1) + QLatin1Char('.'), area);
        number->setFont(rows);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        number->setGeometry(kMargin - 4, kListTop + 1 + row * routelist::rowHeight, kNumberWidth,
                            routelist::rowHeight);
    }
    auto* highest = new QLabel(qt(t::highestPriority), area);
    highest->setObjectName(QStringLiteral("HighestLabel"));
    auto* lowest = new QLabel(qt(t::lowestPriority), area);
    lowest->setObjectName(QStringLiteral("LowestLabel"));
    for (QLabel* end : {highest, lowest}) {
        end->setFont(labels);
        end->adjustSize();
    }
    // Both end labels are right-aligned with the list's right edge, "highest" 2 pixels above the
    // list and "lowest" 2 pixels below it.
    highest->move(listLeft + listWidth - highest->width(), kListTop - highest->height() - 2);
    lowest->move(listLeft + listWidth - lowest->width(), kListTop + m_list->height() + 2);

    // The comments heading sits 8 pixels under the "lowest" label, and the editor fills the rest
    // of the height down to the bottom margin.
    const int commentsTop = kListTop + m_list->height() + lowest->height() + 8;
    commentsHeading()->move(kMargin, commentsTop);
    commentsHeading()->adjustSize();
    const int editorTop = commentsTop + commentsHeading()->height() + 4;
    comments()->setGeometry(kMargin, editorTop, kClientWidth - 2 * kMargin,
                            kClientHeight - editorTop - kMargin);

    connect(m_list, &RoutePriorityList::rowDoubleClicked, this, &RoutingWindow::editRow);
    connect(m_list, &RoutePriorityList::rowDropped, this, &RoutingWindow::dropRow);
    connect(m_list, &RoutePriorityList::deleteKeyPressed, this, [this] {
        // Mac mode has no Delete key in the list; its Backspace acts as the menu's Delete.
        if (environment().mode() == PlatformMode::Windows) {
            deleteKey();
        }
    });
    // In Mac mode Backspace goes through the Edit menu's delete, which also puts the setting on
    // the clipboard, unlike the Windows Delete key.
    connect(m_list, &RoutePriorityList::backspaceKeyPressed, this, [this] {
        if (environment().mode() == PlatformMode::Mac) {
            editDelete();
        }
    });
}

void RoutingWindow::showRows() {
    for (int row = 0; row < RouteDocument::positionCount; ++row) {
        m_list->setRowText(row, qt(m_doc.descriptionAt(row)));
    }
}

void RoutingWindow::showDocument() {
    showRows();
    // Showing a whole document always selects the first row.
    m_list->setCurrentRow(0);
    m_ignorePriority->setChecked(m_doc.ignorePriority());
    showComments(m_doc.comments());
}

RouteSettingDialog* RoutingWindow::settingDialog() const {
    // If no window of that name exists or it is of another type, this gives null and editRow does
    // nothing.
    return qobject_cast<RouteSettingDialog*>(environment().window(RouteSettingDialog::windowName));
}

std::vector<std::optional<Bytes>> RoutingWindow::sendingSteps() const {
    return m_doc.sendingSteps();
}

void RoutingWindow::editRow(int row) {
    RouteSettingDialog* dialog = settingDialog();
    // The dialog's edit in progress belongs to its own row; it is not handed to another one.
    if (dialog == nullptr || transportOpen() || bringOpenDialogForward()) {
        return;
    }
    // The dialog gets the 1-based priority. The callback keeps the 0-based row, so OK writes into
    // the row that was opened even if the selection moved meanwhile, and then reselects it.
    dialog->editSetting(row + 1, m_doc.settingAt(row), [this, row](const RouteSetting& edited) {
        m_doc.editSetting(row, edited);
        showRows();
        m_list->setCurrentRow(row);
        updateEditMenu();
    });
}

void RoutingWindow::dropRow(int from, int boundary) {
    // The document gives no row when the drop moves nothing; then the rows are not redrawn and the
    // selection stays.
    if (const std::optional<int> to = m_doc.dropRow(from, boundary)) {
        showRows();
        m_list->setCurrentRow(*to);
        updateEditMenu();
    }
}

void RoutingWindow::deleteKey() {
    // The key path leaves the clipboard alone; only deleteSetting, the menu path, passes the
    // removed text to the clipboard.
    m_doc.deleteByKey(m_list->currentRow());
    showRows();
    updateEditMenu();
}

StructuredProfile RoutingWindow::sendingProfile() const {
    return daskinProfile;
}

std::optional<std::string_view> RoutingWindow::changePrompt() const {
    return m_doc.changePrompt();
}

bool RoutingWindow::canUndo() const {
    return m_doc.canUndo();
}

void RoutingWindow::undoDocument() {
    // Undoing a comments change refreshes only the comments editor, caret at the end. Other undos
    // return the row to select, or nothing if no row changed.
    if (m_doc.lastChange() == RouteDocument::Change::CommentsChange) {
        m_doc.undo();
        showComments(m_doc.comments());
        moveCommentsCaretToEnd();
        return;
    }
    if (const std::optional<int> row = m_doc.undo()) {
        showRows();
        m_list->setCurrentRow(*row);
    }
}

void RoutingWindow::resetDocument() {
    // Clearing and reshowing also puts the selection back on row 0.
    m_doc.clear();
    showDocument();
}

Bytes RoutingWindow::documentFile() const {
    return writeRouteFile(m_doc.fileContents());
}

bool RoutingWindow::loadDocumentFile(std::span<const Byte> file) {
    // An unreadable file leaves m_doc untouched and returns false, so the base window can show
    // notValidFileText.
    const std::optional<RouteFileContents> contents = readRouteFile(file);
    if (!contents) {
        return false;
    }
    m_doc.load(*contents);
    showDocument();
    m_list->setFocus();
    return true;
}

std::string_view RoutingWindow::notValidFileText() const {
    return t::notValidFile;
}

void RoutingWindow::documentSaved() {
    m_doc.markSaved();
}

void RoutingWindow::commentsEntered() {
    m_doc.enterComments();
}

void RoutingWindow::commentsEdited(std::string_view text) {
    m_doc.editComments(text);
}

void RoutingWindow::setControlsEnabled(bool enabled) {
    // Only the list and the check box are switched here.
    m_list->setEnabled(enabled);
    m_ignorePriority->setEnabled(enabled);
}

void RoutingWindow::cutSetting() {
    // The document returns the setting's text and changes the row; the rows are redrawn but the
    // current row stays where it was.
    setClipboardText(m_doc.cut(m_list->currentRow()));
    showRows();
}

void RoutingWindow::copySetting() {
    setClipboardText(m_doc.copy(m_list->currentRow()));
}

void RoutingWindow::pasteSetting() {
    // The clipboard text goes to the document as UTF-8; the rows are redrawn only if the document
    // took it.
    if (m_doc.paste(m_list->currentRow(), utf8(QGuiApplication::clipboard()->text()))) {
        showRows();
    }
}

void RoutingWindow::deleteSetting() {
    setClipboardText(m_doc.deleteFromMenu(m_list->currentRow()));
    showRows();
}

bool RoutingWindow::clipboardHoldsSetting() const {
    return m_doc.clipboardHoldsSetting();
}

void RoutingWindow::commentsTextCopied() {
    m_doc.commentsTextCopied();
}

void RoutingWindow::documentStarted() {
    // The list gets the keyboard focus when the document starts.
    m_list->setFocus();
}

}  // namespace corlinth::gui
