/*
 * Draws a fixed-size square with a grid and, once values are set, a polyline of 128 points placed
 * by curvegraph::pointX and curvegraph::valueY. When it is drawable, a left-button stroke is
 * passed on as raw pixel positions through the drawingStarted, drawingMoved and drawingEnded
 * signals. The widget never changes its own values; the owner must call setValues again.
 */
#include "gui/products/velocity/CurveGraph.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "core/products/velocity/CurveDrawing.h"

namespace corlinth::gui {
namespace {

const QColor kBackground(255, 255, 255);
const QColor kGrid(208, 208, 208);
const QColor kCurve(0, 0, 160);

}  // namespace

CurveGraph::CurveGraph(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CurveGraph"));
    setFixedSize(curvegraph::size, curvegraph::size);
    setCursor(Qt::ArrowCursor);
}

void CurveGraph::setValues(const std::optional<std::array<int, 128>>& values) {
    m_values = values;
    // update() only schedules a repaint, so the new values appear at the next paint.
    update();
}

void CurveGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    painter.setPen(kGrid);
    // The grid counts from the origin at the bottom-left corner.
    const int bottom = curvegraph::size - 1;
    // Each step draws one vertical line from the left edge and one horizontal line counted up from
    // the bottom row. With a spacing of 20 and a bottom row of 255, the horizontal lines fall at y
    // 255, 235, 215 and so on.
    for (int at = 0; at < curvegraph::size; at += curvegraph::gridSpacing) {
        painter.drawLine(at, 0, at, bottom);
        painter.drawLine(0, bottom - at, bottom, bottom - at);
    }
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(0, 0, curvegraph::size - 1, curvegraph::size - 1);
    // Without values the widget shows only the grid and the grey frame.
    if (!m_values) {
        return;
    }
    QPolygon line;
    for (int input = 0; input < static_cast<int>(m_values->size()); ++input) {
        line << QPoint(
            curvegraph::pointX(input),
            static_cast<int>(curvegraph::valueY((*m_values)[static_cast<std::size_t>(input)])));
    }
    QPen pen(kCurve);
    pen.setWidth(2);
    painter.setPen(pen);
    painter.drawPolyline(line);
}

void CurveGraph::mousePressEvent(QMouseEvent* event) {
    if (!m_drawable || event->button() != Qt::LeftButton) {
        return;
    }
    // m_drawing is set only by a left press on a drawable graph, so movement without such a press
    // emits nothing.
    m_drawing = true;
    const QPoint point = event->position().toPoint();
    emit drawingStarted(point.x(), point.y());
}

void CurveGraph::mouseMoveEvent(QMouseEvent* event) {
    if (m_drawing) {
        const QPoint point = event->position().toPoint();
        emit drawingMoved(point.x(), point.y());
    }
}

void CurveGraph::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing any other button leaves the stroke going; only the left button ends it.
    if (m_drawing && event->button() == Qt::LeftButton) {
        m_drawing = false;
        emit drawingEnded();
    }
}

}  // namespace corlinth::gui
