/*
 * Paints RouteDocument::positionCount text rows inside a one-pixel frame and turns mouse and key
 * input into signals for the routing window. A left press selects the row under the pointer and
 * remembers it. Once the pointer has moved the platform's drag distance, the press becomes a drag,
 * and each later move marks the boundary under the pointer when the core's isBoundaryMarked allows
 * it for the pressed row. A release inside the widget emits rowDropped. endDrag clears all drag
 * state after a release or a double-click. Row and boundary lookups use routelist's rowAt and
 * boundaryAt on a y measured from the inside's top.
 */
#include "gui/products/routing/RoutePriorityList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace corlinth::gui {
namespace {

constexpr int kRows = RouteDocument::positionCount;
constexpr int kRowHeight = routelist::rowHeight;
constexpr int kTextIndent = 2;

}  // namespace

RoutePriorityList::RoutePriorityList(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("ListBox1"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // Ten rows of 13 pixels inside a one-pixel frame.
    setFixedHeight(kRows * kRowHeight + 2);
}

void RoutePriorityList::setRowText(int row, const QString& text) {
    // at() throws std::out_of_range for a row outside 0..kRows-1 rather than writing past the
    // array.
    m_rows.at(static_cast<std::size_t>(row)) = text;
    update();
}

QString RoutePriorityList::rowText(int row) const {
    return m_rows.at(static_cast<std::size_t>(row));
}

void RoutePriorityList::setCurrentRow(int row) {
    // The clamp makes the arrow keys stop at the ends: Up on row 0 keeps row 0, and Down on the
    // last row keeps the last row.
    m_current = std::clamp(row, 0, kRows - 1);
    update();
}

int RoutePriorityList::insideY(const QPoint& point) const {
    return point.y() - contentsRect().top();
}

QPoint RoutePriorityList::rowPoint(int row) const {
    // Twenty pixels in and six down from a row's top lands inside that 13-pixel row, clear of both
    // of its boundaries.
    return QPoint(contentsRect().left() + 20, contentsRect().top() + row * kRowHeight + 6);
}

QPoint RoutePriorityList::boundaryPoint(int boundary) const {
    return QPoint(contentsRect().left() + 20, contentsRect().top() + boundary * kRowHeight);
}

void RoutePriorityList::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    for (int row = 0; row < kRows; ++row) {
        const QRect rect(inside.left(), inside.top() + row * kRowHeight, inside.width(),
                         kRowHeight);
        const bool selected = row == m_current;
        if (selected) {
            painter.fillRect(rect,
                             palette().color(hasFocus() ? QPalette::Active : QPalette::Inactive,
                                             QPalette::Highlight));
        }
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(rect.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         m_rows[static_cast<std::size_t>(row)]);
    }
    if (m_mark) {
        // The boundary below the last row lies on the frame; the mark stays just inside.
        const int y =
            std::min(inside.top() + *m_mark * kRowHeight, inside.bottom()) - (*m_mark > 0 ? 1 : 0);
        painter.fillRect(QRect(inside.left(), y, inside.width(), 2),
                         palette().color(QPalette::Highlight));
    }
}

void RoutePriorityList::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // A press off every row leaves m_pressedRow empty, so no drag can start from it.
    m_pressedRow = routelist::rowAt(insideY(event->position().toPoint()));
    m_pressPoint = event->position().toPoint();
    if (m_pressedRow) {
        setCurrentRow(*m_pressedRow);
    }
}

void RoutePriorityList::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || !m_pressedRow) {
        return;
    }
    const QPoint point = event->position().toPoint();
    if (!m_dragging &&
        (point - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
        m_dragging = true;
    }
    if (!m_dragging) {
        return;
    }
    const int boundary = routelist::boundaryAt(insideY(point));
    const std::optional<int> mark =
        rect().contains(point) && routelist::isBoundaryMarked(boundary, *m_pressedRow)
            ? std::optional<int>(boundary)
            : std::nullopt;
    // Repaints only when the marked boundary actually changes.
    if (mark != m_mark) {
        m_mark = mark;
        update();
    }
}

void RoutePriorityList::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    // Both values are read before endDrag clears the drag state they depend on.
    const bool dropped = m_dragging && m_pressedRow && rect().contains(point);
    const int from = m_pressedRow.value_or(0);
    endDrag();
    // A drop outside the list is no drop at all.
    if (dropped) {
        // The boundary is found again at the drop point rather than taken from the mark, so the
        // core's isBoundaryMarked is not consulted for the drop.
        emit rowDropped(from, routelist::boundaryAt(insideY(point)));
    }
}

void RoutePriorityList::mouseDoubleClickEvent(QMouseEvent* event) {
    // The press that completes a double-click starts no drag.
    endDrag();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // A double-click off the rows, for example on the frame, selects nothing and emits nothing.
    if (const auto row = routelist::rowAt(insideY(event->position().toPoint()))) {
        setCurrentRow(*row);
        emit rowDoubleClicked(*row);
    }
}

void RoutePriorityList::endDrag() {
    m_pressedRow.reset();
    m_dragging = false;
    // Repaints only if a mark was on screen.
    if (m_mark) {
        m_mark.reset();
        update();
    }
}

void RoutePriorityList::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            setCurrentRow(m_current - 1);
            break;
        case Qt::Key_Down:
            setCurrentRow(m_current + 1);
            break;
        case Qt::Key_Home:
            setCurrentRow(0);
            break;
        case Qt::Key_End:
            setCurrentRow(kRows - 1);
            break;
        case Qt::Key_Delete:
            emit deleteKeyPressed();
            break;
        case Qt::Key_Backspace:
            emit backspaceKeyPressed();
            break;
        default:
            // Other keys go to QFrame and return before the accept below, so they stay unaccepted
            // for the parent.
            QFrame::keyPressEvent(event);
            return;
    }
    event->accept();
}

}  // namespace corlinth::gui
