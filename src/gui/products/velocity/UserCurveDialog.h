#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/products/velocity/CurveDrawing.h"
#include "core/products/velocity/UserCurve.h"
#include "core/products/velocity/WorkCurve.h"
#include "gui/products/StructuredDialog.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace corlinth::gui {

class CurveGraph;

// TBtnBottomDlg1, "User Curve": edits a working copy of the user curve with the operation
// buttons (which repeat while held), the value list and the mouse on the graph. OK hands the
// curve back, Cancel forgets it. The operations and their limits are the core's WorkCurve.
class UserCurveDialog : public StructuredDialog {
    Q_OBJECT
  public:
    static constexpr std::string_view windowName = "TBtnBottomDlg1";
    using Accepted = std::function<void(const UserCurve&)>;

    UserCurveDialog(Shell& shell, std::string_view name);

    // Shows the dialog over the editor with the document's curve.
    void editCurve(const UserCurve& curve, Accepted accepted);

    const WorkCurve& workCurve() const { return *m_work; }
    QPushButton* operationButton(CurveOperation operation) const;

  protected:
    void accept() override;
    void showEvent(QShowEvent* event) override;

  private:
    void apply(CurveOperation operation);
    void importPreset();
    void chooseInput(int input);
    void chooseValue(int value);
    void showCurve();

    UserCurve m_stored;
    Accepted m_accepted;
    std::optional<WorkCurve> m_work;
    CurveDrawing m_drawing;

    CurveGraph* m_graph;
    std::vector<std::pair<CurveOperation, QPushButton*>> m_buttons;
    QPushButton* m_import;
    QCheckBox* m_limit;
    QComboBox* m_input;
    QComboBox* m_value;
};

}  // namespace corlinth::gui
