#pragma once

#include "core/products/routing/RouteDocument.h"
#include "gui/products/StructuredEditorWindow.h"

class QCheckBox;

namespace corlinth::gui {

class RoutePriorityList;
class RouteSettingDialog;

// TForm2, the routing unit's editor: the ten settings in priority order, the "Ignore
// Priority" check box and the comments. A double-click edits a setting in TBtnBottomDlg, a
// drag changes its priority, and the Edit items cut, copy, paste and delete settings through
// the system clipboard. The document and its rules are the core's RouteDocument.
class RoutingWindow : public StructuredEditorWindow {
    Q_OBJECT
  public:
    static constexpr std::string_view windowName = "TForm2";

    RoutingWindow(EditorEnvironment& environment, const ProductRecord& product,
                  QWidget* parent = nullptr);

    std::vector<std::optional<Bytes>> sendingSteps() const override;

    const RouteDocument& document() const { return m_doc; }
    RoutePriorityList* list() const { return m_list; }
    QCheckBox* ignorePriorityBox() const { return m_ignorePriority; }
    // A double-click on a row: its setting in the setting dialog.
    void editRow(int row);
    // The Delete key in the list.
    void deleteKey();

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
    void cutSetting() override;
    void copySetting() override;
    void pasteSetting() override;
    void deleteSetting() override;
    bool clipboardHoldsSetting() const override;
    void commentsTextCopied() override;
    void documentStarted() override;

  private:
    void buildControls();
    void showDocument();
    void showRows();
    void dropRow(int from, int boundary);
    RouteSettingDialog* settingDialog() const;

    RouteDocument m_doc;
    RoutePriorityList* m_list = nullptr;
    QCheckBox* m_ignorePriority = nullptr;
};

}  // namespace corlinth::gui
