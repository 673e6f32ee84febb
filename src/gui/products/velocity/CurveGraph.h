#pragma once

#include <QWidget>
#include <array>
#include <optional>

namespace corlinth::gui {

// The 256 by 256 pixel graph of a velocity curve: grid lines every 20 pixels and the curve's
// whole values, point v at x = 2v + 1 and a value y at 2y above the bottom row. In the "User
// Curve" dialog the left button draws on it; the widget reports the pixels and the dialog
// turns them into points.
class CurveGraph : public QWidget {
    Q_OBJECT
  public:
    explicit CurveGraph(QWidget* parent = nullptr);

    // The output value of every input 0..127, or nothing (an empty grid).
    void setValues(const std::optional<std::array<int, 128>>& values);
    const std::optional<std::array<int, 128>>& values() const { return m_values; }
    void setDrawable(bool drawable) { m_drawable = drawable; }

  signals:
    void drawingStarted(int x, int y);
    void drawingMoved(int x, int y);
    void drawingEnded();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::optional<std::array<int, 128>> m_values;
    bool m_drawable = false;
    bool m_drawing = false;
};

}  // namespace corlinth::gui
