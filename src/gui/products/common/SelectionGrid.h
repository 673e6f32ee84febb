#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QToolButton;

namespace corlinth::gui {

// A grid of small boxes that are each selected or not, such as the 128 programs of a Program
// Change dialog: a click on a box toggles it, selected boxes are grey with white numbers.
class SelectionGrid : public QWidget {
  public:
    // `columns` boxes make one row.
    SelectionGrid(int columns, const std::vector<std::string>& items, QWidget* parent);

    // The user toggled a box.
    void onToggled(std::function<void()> toggled) { m_toggled = std::move(toggled); }

    std::vector<bool> selected() const;
    void setSelected(const std::vector<bool>& selected);
    // The numbers the boxes show; the selection stays.
    void setItems(const std::vector<std::string>& items);
    int count() const { return static_cast<int>(m_boxes.size()); }
    QToolButton* box(int index) const { return m_boxes.at(static_cast<std::size_t>(index)); }

  private:
    std::vector<QToolButton*> m_boxes;
    std::function<void()> m_toggled;
};

}  // namespace corlinth::gui
