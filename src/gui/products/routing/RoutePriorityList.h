#pragma once

#include <QFrame>
#include <QPoint>
#include <QString>
#include <array>
#include <optional>

#include "core/products/routing/RouteDocument.h"

namespace corlinth::gui {

// The routing window's "SETTINGS:" list: exactly ten rows of 13 pixels, one description each,
// one row selected. A row is dragged to a row boundary to change its priority; while dragging,
// the boundary nearest the pointer is marked by a line, except the two that touch the dragged
// row. Row coordinates start at the top of the list's inside, within its one-pixel frame.
class RoutePriorityList : public QFrame {
    Q_OBJECT
  public:
    explicit RoutePriorityList(QWidget* parent = nullptr);

    void setRowText(int row, const QString& text);
    QString rowText(int row) const;
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);

    // The boundary marked while a row is dragged.
    std::optional<int> markedBoundary() const { return m_mark; }
    bool dragging() const { return m_dragging; }
    // The point of the widget at which a row (or a boundary) lies.
    QPoint rowPoint(int row) const;
    QPoint boundaryPoint(int boundary) const;

  signals:
    void rowDoubleClicked(int row);
    // The dragged row `from` was dropped on `boundary` (0..10).
    void rowDropped(int from, int boundary);
    void deleteKeyPressed();
    void backspaceKeyPressed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int insideY(const QPoint& point) const;
    void endDrag();

    std::array<QString, RouteDocument::positionCount> m_rows;
    int m_current = 0;
    std::optional<int> m_pressedRow;
    QPoint m_pressPoint;
    bool m_dragging = false;
    std::optional<int> m_mark;
};

}  // namespace corlinth::gui
