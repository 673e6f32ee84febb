/*
 * Draws the routing dialog's keyboard from the core's key layout and turns left-button presses and
 * drags into a note range. A press on the keys starts a drag at the note under the pointer. Each
 * move asks the core's keyboardDragRange for the range from that note to the note now under the
 * pointer, and emits rangeDragged only when the range changed. The release emits rangeChosen with
 * the last range. setRange only stores the range and repaints, and it emits nothing, so the owner
 * can set the range without an echo.
 */
#include "gui/products/routing/RouteKeyboardView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "core/products/routing/RoutingTexts.h"
#include "gui/app/QtText.h"

namespace corlinth::gui {
namespace {

using namespace routekeyboard;

// The arrow and its caption under the keys.
constexpr int kArrowGap = 2;
constexpr int kArrowHeight = 7;
constexpr int kCaptionHeight = 14;
// The widget's full height: the white keys, then the gap, the arrow and the caption that
// paintEvent draws below them.
constexpr int kHeight = whiteKeyHeight + kArrowGap + kArrowHeight + kCaptionHeight;

const QColor kInRangeWhite(192, 192, 192);
const QColor kInRangeBlack(96, 96, 96);

}  // namespace

RouteKeyboardView::RouteKeyboardView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Keyboard"));
    // One pixel wider than the layout's width, which leaves room for the right outline line of the
    // last white key.
    setFixedSize(routekeyboard::width + 1, kHeight);
}

QSize RouteKeyboardView::sizeHint() const {
    return {routekeyboard::width + 1, kHeight};
}

void RouteKeyboardView::setRange(int from, int to) {
    m_range = {from, to};
    update();
}

QPoint RouteKeyboardView::keyPoint(int note) {
    const KeyboardKey& key = keyboardKey(note);
    // A black key is hit at half its height. A white key is hit midway down the strip below the
    // black keys, where no black key overlaps it. For example, with black keys 40 and white keys
    // 60 pixels high, a white note's point would lie at y 50.
    const int y = key.black ? key.height / 2 : (blackKeyHeight + whiteKeyHeight) / 2;
    return {key.x + key.width / 2, y};
}

void RouteKeyboardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const KeyboardKey& key : keyboardKeys()) {
        // Both ends are inclusive: a range of 60..60 greys exactly one key.
        const bool inRange = key.note >= m_range.from && key.note <= m_range.to;
        // A white key's outline takes its right and bottom pixel, so neighbours share a line.
        const QRect rect(key.x, key.y, key.width, key.height - 1);
        if (key.black) {
            painter.fillRect(rect, inRange ? kInRangeBlack : Qt::black);
        } else {
            painter.fillRect(rect, inRange ? kInRangeWhite : Qt::white);
            painter.setPen(Qt::black);
            painter.drawRect(rect);
        }
    }

    // The arrow points up at middle C, with its name under it.
    const KeyboardKey& c = keyboardKey(middleC);
    const int x = c.x + c.width / 2;
    const int top = whiteKeyHeight + kArrowGap;
    QPainterPath arrow;
    arrow.moveTo(x, top);
    arrow.lineTo(x - 3, top + 4);
    arrow.lineTo(x + 3, top + 4);
    arrow.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(arrow, palette().color(QPalette::WindowText));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(x, top + 4, x, top + kArrowHeight);
    // The caption box is 80 pixels wide and centred on the arrow's x, so the centred text sits
    // under middle C.
    const QRect caption(x - 40, top + kArrowHeight, 80, kCaptionHeight);
    painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop, qt(texts::routing::middleC));
}

void RouteKeyboardView::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // A press with another button, or on the arrow and caption strip below the white keys, starts
    // no drag.
    if (event->button() != Qt::LeftButton || point.y() >= whiteKeyHeight) {
        return;
    }
    m_pressed = true;
    m_pressedNote = keyboardNoteAt(point.x(), point.y());
    // The press alone makes a one-note range and reports it at once, before any move.
    setRange(m_pressedNote, m_pressedNote);
    emit rangeDragged(m_range.from, m_range.to);
}

void RouteKeyboardView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed) {
        return;
    }
    const QPoint point = event->position().toPoint();
    const KeyboardRange range =
        keyboardDragRange(m_pressedNote, keyboardNoteAt(point.x(), point.y()));
    // Moves that give the same range again emit nothing, so the dialog's value lists are only
    // touched on a change.
    if (range != m_range) {
        setRange(range.from, range.to);
        emit rangeDragged(range.from, range.to);
    }
}

void RouteKeyboardView::mouseReleaseEvent(QMouseEvent* event) {
    // A release with no drag in progress emits nothing, including the release of a press that was
    // ignored.
    if (!m_pressed || event->button() != Qt::LeftButton) {
        return;
    }
    m_pressed = false;
    emit rangeChosen(m_range.from, m_range.to);
}

}  // namespace corlinth::gui
