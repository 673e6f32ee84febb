#pragma once

#include <array>

#include "core/products/velocity/VelocityDocument.h"
#include "gui/products/StructuredEditorWindow.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace corlinth::gui {

class UserCurvePicture;

// TForm5, the velocity curve unit's editor: the curve of each of the sixteen channels, the
// user curve (edited in TBtnBottomDlg1), the control-change assignment and the comments. A
// double-click on a channel's box picks its curve in TBtnBottomDlg2. The document and its
// rules are the core's VelocityDocument.
class VelocityWindow : public StructuredEditorWindow {
    Q_OBJECT
  public:
    static constexpr std::string_view windowName = "TForm5";

    VelocityWindow(EditorEnvironment& environment, const ProductRecord& product,
                   QWidget* parent = nullptr);

    std::vector<std::optional<Bytes>> sendingSteps() const override;

    const VelocityDocument& document() const { return m_doc; }
    QGroupBox* assignmentGroup() const { return m_assignments; }
    QLineEdit* assignmentBox(int channel) const;
    // A double-click at a point of the assignments group.
    void assignmentDoubleClicked(QPoint point);
    // "Edit...": the user curve in its dialog.
    void editUserCurve();

  protected:
    StructuredProfile sendingProfile() const override;
    std::optional<std::string_view> changePrompt() const override;
    bool canUndo() const override;
    void undoDocument() override;
    void resetDocument() override;
    Bytes documentFile() const override;
    bool loadDocumentFile(std::span<const Byte> file) override;
    std::string_view notValidFileText() const override;
    void documentSaved() override;
    void commentsEntered() override;
    void commentsEdited(std::string_view text) override;
    void setControlsEnabled(bool enabled) override;
    bool clickBringsTransportForward(const QWidget& clicked) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void documentStarted() override;

  private:
    void buildControls();
    void buildAssignments(QWidget* area);
    void buildUserCurve(QWidget* area);
    void buildControlChange(QWidget* area);
    void showSettings();

    VelocityDocument m_doc;
    QGroupBox* m_assignments = nullptr;
    std::array<QLineEdit*, VelocityDocument::channelCount> m_boxes{};
    QPushButton* m_edit = nullptr;
    UserCurvePicture* m_picture = nullptr;
    QComboBox* m_ccNumber = nullptr;
    QComboBox* m_ccOffset = nullptr;
    QComboBox* m_ccChannel = nullptr;
};

}  // namespace corlinth::gui
