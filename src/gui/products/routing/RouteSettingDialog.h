#pragma once

#include <functional>

#include "core/products/routing/RouteSetting.h"
#include "gui/products/StructuredDialog.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace corlinth::gui {

class RouteKeyboardView;
class RouteKindList;

// TBtnBottomDlg, "Daskin Setting #" + the priority: edits one routing setting. Every rule
// (which controls a type shows, the channel rules and the refusal, the range lists, the kind
// blocks, the keyboard) is the core's; the dialog maps the record to its controls and back.
class RouteSettingDialog : public StructuredDialog {
    Q_OBJECT
  public:
    using Accepted = std::function<void(const RouteSetting&)>;
    static constexpr std::string_view windowName = "TBtnBottomDlg";

    RouteSettingDialog(Shell& shell, std::string_view name);

    // Shows the dialog over the editor for the setting at `priority` (1..10); OK hands the
    // edited record to `accepted`.
    void editSetting(int priority, const RouteSetting& setting, Accepted accepted);

    const RouteSetting& setting() const { return m_setting; }

  protected:
    void accept() override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void placeForMacMode();
    // Every control from `m_setting`, and which of them show.
    void showSetting();
    void chooseType(int index);
    void chooseOutputChannel(int index);
    void chooseKinds(int first, int last);

    RouteSetting m_setting;
    RouteSetting m_stored;
    Accepted m_accepted;

    QGroupBox* m_inputGroup = nullptr;
    QGroupBox* m_outputGroup = nullptr;
    QLabel* m_typeLabel = nullptr;
    QComboBox* m_type = nullptr;
    QLabel* m_inputChannelLabel = nullptr;
    QComboBox* m_inputChannel = nullptr;
    QLabel* m_rangeCaption = nullptr;
    QComboBox* m_valueFrom = nullptr;
    QLabel* m_valueToLabel = nullptr;
    QComboBox* m_valueTo = nullptr;
    QLabel* m_controllerFromLabel = nullptr;
    QComboBox* m_controllerFrom = nullptr;
    QLabel* m_controllerToLabel = nullptr;
    QComboBox* m_controllerTo = nullptr;
    RouteKindList* m_channelKinds = nullptr;
    RouteKindList* m_systemKinds = nullptr;
    RouteKeyboardView* m_keyboard = nullptr;
    QLabel* m_keyboardNotice = nullptr;
    QLabel* m_outputSelectLabel = nullptr;
    QComboBox* m_outputSelect = nullptr;
    QLabel* m_outputChannelLabel = nullptr;
    QComboBox* m_outputChannel = nullptr;
};

}  // namespace corlinth::gui
