#pragma once

#include <QListWidget>
#include <optional>
#include <span>
#include <string_view>

#include "core/products/routing/RouteDialogRules.h"

namespace corlinth::gui {

// A kind list of the routing dialog (channel message kinds, system message kinds): several
// items may be selected, but always as one block. A Ctrl click selects only the clicked item,
// a Shift click extends the block to it, and after every mouse release a selection with a gap
// falls back to the item that has the focus.
class RouteKindList : public QListWidget {
    Q_OBJECT
  public:
    RouteKindList(std::span<const std::string_view> kinds, QWidget* parent = nullptr);

    void selectBlock(const KindBlock& block);
    // The first and the last selected item; nullopt when nothing is selected.
    std::optional<KindBlock> selectedBlock() const;

  signals:
    // The user changed the selection.
    void blockChosen(int first, int last);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void reportSelection();
    bool m_settingBlock = false;
};

}  // namespace corlinth::gui
