/*
 * Keeps each routing kind list to one contiguous selected block and reports the user's changes as
 * a first and a last row. Selections that the code makes itself go through selectBlock, which
 * raises m_settingBlock so the itemSelectionChanged handler stays silent. The user's changes reach
 * reportSelection from three places: that handler, the Ctrl/Shift press handling, and a release
 * whose selection the core's settleKindSelection reshapes.
 */
#include "gui/products/routing/RouteKindList.h"

#include <QMouseEvent>
#include <vector>

#include "gui/app/QtText.h"

namespace corlinth::gui {

RouteKindList::RouteKindList(std::span<const std::string_view> kinds, QWidget* parent)
    : QListWidget(parent) {
    for (std::string_view kind : kinds) {
        addItem(qt(kind));
    }
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_settingBlock) {
            reportSelection();
        }
    });
}

void RouteKindList::selectBlock(const KindBlock& block) {
    m_settingBlock = true;
    clearSelection();
    // Rows past the end are skipped, so a block {3, 99} in a five-item list selects rows 3 and 4
    // only.
    for (int row = block.first; row <= block.last && row < count(); ++row) {
        item(row)->setSelected(true);
    }
    if (block.last < count()) {
        // Moves the current item to the block's end with NoUpdate, so the selection itself is not
        // changed. This step is skipped when last lies past the list.
        selectionModel()->setCurrentIndex(model()->index(block.last, 0),
                                          QItemSelectionModel::NoUpdate);
    }
    m_settingBlock = false;
}

std::optional<KindBlock> RouteKindList::selectedBlock() const {
    std::optional<KindBlock> block;
    for (int row = 0; row < count(); ++row) {
        if (item(row)->isSelected()) {
            // Only the first and the last selected rows count. With rows 1 and 3 selected and row
            // 2 not, the block is {1, 3} and the gap goes unseen here.
            if (!block) {
                block = KindBlock{row, row};
            }
            block->last = row;
        }
    }
    return block;
}

void RouteKindList::reportSelection() {
    if (const auto block = selectedBlock()) {
        emit blockChosen(block->first, block->last);
    }
}

void RouteKindList::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Plain clicks, other buttons and clicks on empty space get the list's own handling.
    if (event->button() != Qt::LeftButton || !index.isValid() ||
        !(modifiers & (Qt::ControlModifier | Qt::ShiftModifier))) {
        QListWidget::mousePressEvent(event);
        return;
    }
    const KindClick click = modifiers & Qt::ControlModifier ? KindClick::Ctrl : KindClick::Shift;
    // When nothing is selected, the clicked row stands in as the current block.
    const KindBlock current = selectedBlock().value_or(KindBlock{index.row(), index.row()});
    const KindBlock block = clickKind(current, index.row(), click);
    selectBlock(block);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    reportSelection();
    event->accept();
}

void RouteKindList::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    std::vector<bool> selected;
    for (int row = 0; row < count(); ++row) {
        selected.push_back(item(row)->isSelected());
    }
    // With no current row (-1), row 0 serves as the focus.
    const int focus = std::max(currentRow(), 0);
    const KindBlock settled = settleKindSelection(selected, focus);
    std::vector<bool> block(selected.size(), false);
    for (int row = settled.first; row <= settled.last && row < count(); ++row) {
        block[static_cast<std::size_t>(row)] = true;
    }
    // Only a selection that the core reshaped is rewritten and reported. An unchanged one has
    // already been reported by the selection signal.
    if (block != selected) {
        selectBlock(settled);
        selectionModel()->setCurrentIndex(model()->index(focus, 0), QItemSelectionModel::NoUpdate);
        reportSelection();
    }
}

}  // namespace corlinth::gui
