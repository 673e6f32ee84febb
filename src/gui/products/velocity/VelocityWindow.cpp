/*
 * Builds the velocity editor window: sixteen read-only curve-assignment boxes, a user-curve
 * picture with its edit button, and three controller lists, all above the comments editor. Every
 * edit goes into m_doc. showSettings then copies m_doc back into the controls, and updateEditMenu
 * refreshes the Edit menu. A double-click on the assignment group opens the shared CurveDialog,
 * and the edit button opens UserCurveDialog; their callbacks write into m_doc. The remaining
 * overrides connect the StructuredEditorWindow base to m_doc for undo, reset, file reading and
 * writing, saving and comments.
 */
#include "gui/products/velocity/VelocityWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "core/products/common/MidiLists.h"
#include "core/products/velocity/VelocityFile.h"
#include "core/products/velocity/VelocityTexts.h"
#include "gui/app/QtText.h"
#include "gui/document/EditorEnvironment.h"
#include "gui/products/CommentsEditor.h"
#include "gui/products/StructuredLook.h"
#include "gui/products/velocity/CurveDialog.h"
#include "gui/products/velocity/UserCurveDialog.h"
#include "gui/products/velocity/UserCurvePicture.h"

namespace corlinth::gui {
namespace {

namespace t = texts::velocity;

constexpr int kStartDelayMs = 1;
constexpr int kClientWidth = 622;
constexpr int kClientHeight = 372;
constexpr int kMargin = 8;
// The boxes' places inside the assignments group, as the double-click rule has them.
constexpr int kBoxLeft = 9;
constexpr int kBoxWidth = 33;
// A pitch of 37 against a width of 33 leaves a 4-pixel gap. Channel 16's box spans x 564 to 597,
// inside the group's 606 pixels.
constexpr int kBoxPitch = 37;
constexpr int kBoxTop = 33;
constexpr int kBoxHeight = 18;
constexpr int kGroupsTop = 74;
constexpr int kGroupsHeight = 124;
constexpr int kUserCurveWidth = 162;
// Mac mode places the offset and channel lists this far from their texts.
constexpr int kListGap = 4;

QLabel* label(QWidget* parent, std::string_view text, const QFont& font, QPoint place) {
    auto* shown = new QLabel(qt(text), parent);
    shown->setFont(font);
    shown->adjustSize();
    shown->move(place);
    return shown;
}

}  // namespace

VelocityWindow::VelocityWindow(EditorEnvironment& environment, const ProductRecord& product,
                               QWidget* parent)
    : StructuredEditorWindow(environment, product, EditTarget::CommentsOnly, kStartDelayMs,
                             parent) {
    buildControls();
    showSettings();
}

void VelocityWindow::buildControls() {
    QWidget* area = content();
    area->setFixedSize(kClientWidth, kClientHeight);
    buildAssignments(area);
    buildUserCurve(area);
    buildControlChange(area);
    // The comments heading sits 8 pixels below the groups, at 74 + 124 + 8 = 206.
    const int commentsTop = kGroupsTop + kGroupsHeight + 8;
    commentsHeading()->move(kMargin, commentsTop);
    // The heading must be sized before its height places the comments editor.
    commentsHeading()->adjustSize();
    // The comments editor fills the rest of the area down to the bottom margin.
    const int editorTop = commentsTop + commentsHeading()->height() + 4;
    comments()->setGeometry(kMargin, editorTop, kClientWidth - 2 * kMargin,
                            kClientHeight - editorTop - kMargin);
}

void VelocityWindow::buildAssignments(QWidget* area) {
    const PlatformMode mode = environment().mode();
    m_assignments = new QGroupBox(qt(t::assignmentsGroup), area);
    m_assignments->setObjectName(QStringLiteral("GroupBox1"));
    m_assignments->setGeometry(kMargin, 6, kClientWidth - 2 * kMargin, 62);
    m_assignments->setFont(structuredlook::headingFont(mode, font()));
    m_assignments->setToolTip(qt(t::assignmentsHint));
    const QFont labels = structuredlook::labelFont(mode, font());
    // Mac mode gives the boxes Arial 10; elsewhere the window's font a little smaller, as
    // "none" has to fit.
    QFont boxFont = labels;
    if (mode != PlatformMode::Mac) {
        boxFont.setPixelSize(11);
    }
    for (int channel = 1; channel <= VelocityDocument::channelCount; ++channel) {
        const int left = kBoxLeft + (channel - 1) * kBoxPitch;
        auto* number = new QLabel(QString::number(channel), m_assignments);
        number->setFont(labels);
        number->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        // Each channel number sits above its box, bottom-aligned in a 14-pixel strip that ends 2
        // pixels above the box.
        number->setGeometry(left, kBoxTop - 16, kBoxWidth, 14);
        auto* box = new QLineEdit(m_assignments);
        box->setObjectName(QStringLiteral("Edit%1").arg(channel));
        box->setReadOnly(true);
        box->setFont(boxFont);
        // With no focus, no context menu and read-only text, the boxes only display what
        // showSettings writes.
        box->setFocusPolicy(Qt::NoFocus);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setTextMargins(0, 0, 0, 0);
        // A thin frame and no padding, so that "none" fits in the box's 33 pixels.
        box->setStyleSheet(QStringLiteral(
            "QLineEdit { border: 1px solid #a0a0a0; background: white; padding: 0px; }"));
        // The group finds the box under a double-click from the pointer's position.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setGeometry(left, kBoxTop, kBoxWidth, kBoxHeight);
        // m_boxes holds channel n's box at index n - 1.
        m_boxes[static_cast<std::size_t>(channel - 1)] = box;
    }
}

void VelocityWindow::buildUserCurve(QWidget* area) {
    const PlatformMode mode = environment().mode();
    auto* group = new QGroupBox(qt(t::userCurveGroup), area);
    group->setObjectName(QStringLiteral("GroupBox2"));
    group->setGeometry(kMargin, kGroupsTop, kUserCurveWidth, kGroupsHeight);
    group->setFont(structuredlook::headingFont(mode, font()));
    m_edit = new QPushButton(qt(t::editUserCurve), group);
    m_edit->setObjectName(QStringLiteral("Button1"));
    // Inside the bold group, yet a button like the dialogs' ones.
    m_edit->setFont(structuredlook::buttonFont(mode, font()));
    m_edit->setGeometry(10, 56, 52, 25);
    connect(m_edit, &QPushButton::clicked, this, &VelocityWindow::editUserCurve);
    m_picture = new UserCurvePicture(group);
    // The picture is right-aligned in the group with a 10-pixel margin: 162 - 89 - 10 = 63.
    m_picture->move(kUserCurveWidth - 89 - 10, 24);
}

void VelocityWindow::buildControlChange(QWidget* area) {
    const PlatformMode mode = environment().mode();
    const int left = kMargin + kUserCurveWidth + 8;
    auto* group = new QGroupBox(qt(t::controlChangeGroup), area);
    group->setObjectName(QStringLiteral("GroupBox3"));
    group->setGeometry(left, kGroupsTop, kClientWidth - kMargin - left, kGroupsHeight);
    group->setFont(structuredlook::headingFont(mode, font()));
    const QFont labels = structuredlook::labelFont(mode, font());
    const QFont lists = structuredlook::listFont(mode, font());

    label(group, t::assignByController, labels, {10, 22});
    m_ccNumber = new QComboBox(group);
    m_ccNumber->setObjectName(QStringLiteral("ComboBox1"));
    // A list's index is the document's value: showSettings selects by ccNumber, ccOffset and
    // ccChannel, and the slots pass the index straight back.
    m_ccNumber->addItems(structuredlook::listItems(velocitywindow::controllerListItems()));
    m_ccNumber->setGeometry(10, 40, 300, 22);

    QLabel* offsetBefore = label(group, t::offsetBefore, labels, {10, 72});
    m_ccOffset = new QComboBox(group);
    m_ccOffset->setObjectName(QStringLiteral("ComboBox2"));
    m_ccOffset->addItems(structuredlook::listItems(valueItems()));
    // The list follows the "before" text's width, and the "after" text follows the list.
    m_ccOffset->setGeometry(offsetBefore->x() + offsetBefore->width() + kListGap, 68, 56, 22);
    label(group, t::offsetAfter, labels, {m_ccOffset->x() + m_ccOffset->width() + kListGap, 72});

    QLabel* channel = label(group, t::ccChannel, labels, {10, 98});
    m_ccChannel = new QComboBox(group);
    m_ccChannel->setObjectName(QStringLiteral("ComboBox3"));
    m_ccChannel->addItems(structuredlook::listItems(channelItems()));
    m_ccChannel->setGeometry(channel->x() + channel->width() + kListGap, 94, 56, 22);

    for (QComboBox* list : {m_ccNumber, m_ccOffset, m_ccChannel}) {
        list->setFont(lists);
        list->setMaxVisibleItems(16);
    }
    // Number and channel changes refresh every control through showSettings. The offset change
    // only updates the document and the Edit menu.
    connect(m_ccNumber, &QComboBox::activated, this, [this](int number) {
        m_doc.setCcNumber(number);
        showSettings();
        updateEditMenu();
    });
    connect(m_ccOffset, &QComboBox::activated, this, [this](int offset) {
        m_doc.setCcOffset(offset);
        updateEditMenu();
    });
    connect(m_ccChannel, &QComboBox::activated, this, [this](int index) {
        m_doc.setCcChannel(index);
        showSettings();
        updateEditMenu();
    });
}

QLineEdit* VelocityWindow::assignmentBox(int channel) const {
    // at() checks the range, so a channel outside the boxes throws rather than reading past the
    // end.
    return m_boxes.at(static_cast<std::size_t>(channel - 1));
}

void VelocityWindow::showSettings() {
    for (int channel = 1; channel <= VelocityDocument::channelCount; ++channel) {
        assignmentBox(channel)->setText(qt(m_doc.assignmentBoxText(channel)));
    }
    m_picture->setCurve(m_doc.userCurve());
    m_ccNumber->setCurrentIndex(m_doc.ccNumber());
    m_ccOffset->setCurrentIndex(m_doc.ccOffset());
    m_ccChannel->setCurrentIndex(m_doc.ccChannel());
}

std::vector<std::optional<Bytes>> VelocityWindow::sendingSteps() const {
    return m_doc.sendingSteps();
}

void VelocityWindow::assignmentDoubleClicked(QPoint point) {
    // The point is in the group's coordinates; a click between or outside the boxes gives no
    // channel.
    const std::optional<int> channel = velocitywindow::assignmentBoxAt(point.x(), point.y());
    auto* dialog = qobject_cast<CurveDialog*>(environment().window(CurveDialog::windowName));
    // While either curve dialog is open (the preset dialog over the hidden "User Curve" one
    // too), the open one keeps its task.
    if (!channel || dialog == nullptr || transportOpen() || bringOpenDialogForward()) {
        return;
    }
    // The channel is copied into the callback, which runs later, when the dialog's OK is pressed.
    const int ch = *channel;
    dialog->assignCurve(
        m_doc.channelCurve(ch), m_doc.userCurve(),
        [this, ch](int curve) {
            m_doc.assignCurve(ch, curve);
            showSettings();
            updateEditMenu();
        },
        [this](int curve) {
            m_doc.assignCurveToAll(curve);
            showSettings();
            updateEditMenu();
        });
}

void VelocityWindow::editUserCurve() {
    auto* dialog =
        qobject_cast<UserCurveDialog*>(environment().window(UserCurveDialog::windowName));
    // Same order as for the assignments: any open dialog is brought forward only after the earlier
    // checks pass.
    if (dialog == nullptr || transportOpen() || bringOpenDialogForward()) {
        return;
    }
    dialog->editCurve(m_doc.userCurve(), [this](const UserCurve& curve) {
        m_doc.setUserCurve(curve);
        showSettings();
        updateEditMenu();
    });
}

bool VelocityWindow::eventFilter(QObject* watched, QEvent* event) {
    // The base class's filter goes first, and anything it consumes is not handled here.
    if (StructuredEditorWindow::eventFilter(watched, event)) {
        return true;
    }
    // Every double-click on the group is consumed, but only the left button opens the curve
    // dialog.
    if (watched == m_assignments && event->type() == QEvent::MouseButtonDblClick) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            assignmentDoubleClicked(mouse->position().toPoint());
        }
        return true;
    }
    return false;
}

StructuredProfile VelocityWindow::sendingProfile() const {
    return ombrelProfile;
}

std::optional<std::string_view> VelocityWindow::changePrompt() const {
    return m_doc.changePrompt();
}

bool VelocityWindow::canUndo() const {
    return m_doc.canUndo();
}

void VelocityWindow::undoDocument() {
    // undo reports which part changed. A comments change refreshes the comments text with the
    // caret at its end, and anything else refreshes the controls.
    if (m_doc.undo() == VelocityDocument::Change::Comments) {
        showComments(m_doc.comments());
        moveCommentsCaretToEnd();
        return;
    }
    showSettings();
}

void VelocityWindow::resetDocument() {
    m_doc.clear();
    showSettings();
    showComments(m_doc.comments());
}

Bytes VelocityWindow::documentFile() const {
    return writeVelocityFile(m_doc.fileContents());
}

bool VelocityWindow::loadDocumentFile(std::span<const Byte> file) {
    // An unreadable file returns false before m_doc.load, so the current document stays as it was.
    const std::optional<VelocityFileContents> contents = readVelocityFile(file);
    if (!contents) {
        return false;
    }
    m_doc.load(*contents);
    showSettings();
    showComments(m_doc.comments());
    // After loading, focus goes to the edit button rather than to the comments.
    m_edit->setFocus();
    return true;
}

std::string_view VelocityWindow::notValidFileText() const {
    return t::notValidFile;
}

void VelocityWindow::documentSaved() {
    m_doc.markSaved();
}

void VelocityWindow::commentsEntered() {
    m_doc.enterComments();
}

void VelocityWindow::commentsEdited(std::string_view text) {
    m_doc.editComments(text);
}

void VelocityWindow::setControlsEnabled(bool enabled) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_ccNumber, m_ccOffset, m_ccChannel, m_edit}) {
        control->setEnabled(enabled);
    }
}

void VelocityWindow::documentStarted() {
    // The window opens on its controls, as after Open; the Edit items wait for the comments.
    m_edit->setFocus();
}

bool VelocityWindow::clickBringsTransportForward(const QWidget& clicked) const {
    // A click on the assignment group or on any widget inside it counts.
    return &clicked == m_assignments || m_assignments->isAncestorOf(&clicked);
}

}  // namespace corlinth::gui
