#pragma once

#include <QWidget>

#include "core/products/routing/RouteKeyboard.h"

namespace corlinth::gui {

// The routing dialog's on-screen keyboard: the 128 notes as the core lays them out, the keys
// of the current range in grey, and an arrow with "Middle C" under note 60. Pressing a key
// sets both ends of the range to it; dragging runs the range from that note to the note under
// the pointer; releasing stores it. Key coordinates are the widget's own.
class RouteKeyboardView : public QWidget {
    Q_OBJECT
  public:
    explicit RouteKeyboardView(QWidget* parent = nullptr);

    void setRange(int from, int to);
    KeyboardRange range() const { return m_range; }
    // The centre of a note's key where only that key is hit (below the black keys for white
    // notes), for tests and the drag.
    static QPoint keyPoint(int note);

    QSize sizeHint() const override;

  signals:
    // The range while the button is held, and once more when it is released.
    void rangeDragged(int from, int to);
    void rangeChosen(int from, int to);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    KeyboardRange m_range{0, 127};
    int m_pressedNote = 0;
    bool m_pressed = false;
};

}  // namespace corlinth::gui
