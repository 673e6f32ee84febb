/*
 * Lays out one checkable box per item in a grid filled row by row, and reads and writes the
 * selection as one flag per box, in item order. Labels and checks are set separately, so setItems
 * never touches the selection, and the toggle callback runs only on user clicks.
 */
#include "gui/products/common/SelectionGrid.h"

#include <QGridLayout>
#include <QToolButton>

#include "gui/app/QtText.h"

namespace corlinth::gui {
namespace {

// Boxes of 32 x 17 pixels, columns every 35 and rows every 20 pixels.
constexpr int kBoxWidth = 32;
constexpr int kBoxHeight = 17;
constexpr int kGap = 3;
constexpr int kNumberPixels = 10;

}  // namespace

SelectionGrid::SelectionGrid(int columns, const std::vector<std::string>& items, QWidget* parent)
    : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(kGap);
    setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid #808080; background: white; "
                       "color: black; padding: 0px; }"
                       "QToolButton:checked { background: #808080; color: white; }"));
    QFont numbers = font();
    numbers.setPixelSize(kNumberPixels);
    // A column count of zero or less falls back to ten boxes per row.
    const int perRow = columns > 0 ? columns : 10;
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* box = new QToolButton(this);
        box->setCheckable(true);
        box->setFixedSize(kBoxWidth, kBoxHeight);
        box->setFont(numbers);
        box->setFocusPolicy(Qt::NoFocus);
        box->setText(qt(items[i]));
        box->setObjectName(QStringLiteral("Box%1").arg(i));
        // Only the user's clicks: setting the selection from the choices toggles no callback.
        connect(box, &QToolButton::clicked, this, [this] {
            if (m_toggled) {
                m_toggled();
            }
        });
        const int index = static_cast<int>(i);
        // Row by row: with ten per row, item 23 goes to row 2, column 3.
        grid->addWidget(box, index / perRow, index % perRow);
        m_boxes.push_back(box);
    }
}

std::vector<bool> SelectionGrid::selected() const {
    std::vector<bool> out;
    out.reserve(m_boxes.size());
    for (const QToolButton* box : m_boxes) {
        out.push_back(box->isChecked());
    }
    return out;
}

void SelectionGrid::setSelected(const std::vector<bool>& selected) {
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        // Boxes past the end of the given flags are cleared and extra flags are ignored; with 128
        // boxes and 100 flags, boxes 100 to 127 end unchecked.
        m_boxes[i]->setChecked(i < selected.size() && selected[i]);
    }
}

void SelectionGrid::setItems(const std::vector<std::string>& items) {
    // Only the boxes both lists cover are touched, and a label is written only when it differs.
    for (std::size_t i = 0; i < m_boxes.size() && i < items.size(); ++i) {
        const QString text = qt(items[i]);
        if (m_boxes[i]->text() != text) {
            m_boxes[i]->setText(text);
        }
    }
}

}  // namespace corlinth::gui
