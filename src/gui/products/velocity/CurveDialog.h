#pragma once

#include <functional>

#include "core/products/velocity/CurveDrawing.h"
#include "core/products/velocity/UserCurve.h"
#include "gui/products/StructuredDialog.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace corlinth::gui {

class CurveGraph;

// TBtnBottomDlg2 in its two modes: "Curve Assign" picks the curve of a channel (or of all
// sixteen) from "none", "user" and the presets; "Import Preset Curve" picks a preset for the
// "User Curve" dialog. The graph shows the curve the list points at.
class CurveDialog : public StructuredDialog {
    Q_OBJECT
  public:
    static constexpr std::string_view windowName = "TBtnBottomDlg2";
    using Chosen = std::function<void(int curve)>;

    CurveDialog(Shell& shell, std::string_view name);

    // "Curve Assign", starting at the channel's curve; `userCurve` is what "user" draws.
    void assignCurve(int currentCurve, const UserCurve& userCurve, Chosen assign,
                     Chosen applyToAll);
    // "Import Preset Curve", starting at preset 1; `closed` follows whichever way it closes.
    void importPreset(Chosen import, std::function<void()> closed);

    CurveListMode listMode() const { return m_mode; }
    int chosenCurve() const;
    QPushButton* applyToAllButton() const { return m_applyToAll; }

  protected:
    void accept() override;
    void hideEvent(QHideEvent* event) override;

  private:
    void setMode(CurveListMode mode, int curve);
    void showCurve();

    CurveListMode m_mode = CurveListMode::Assign;
    UserCurve m_userCurve;
    Chosen m_chosen;
    Chosen m_applyToAllChosen;
    std::function<void()> m_closed;

    CurveGraph* m_graph;
    QLabel* m_listLabel;
    QComboBox* m_list;
    QPushButton* m_applyToAll;
};

}  // namespace corlinth::gui
