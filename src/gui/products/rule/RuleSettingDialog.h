#pragma once

#include <QString>
#include <array>
#include <string>
#include <vector>

#include "core/app/Answer.h"
#include "core/products/rule/RuleDialogChoices.h"
#include "core/products/rule/RuleDialogView.h"
#include "core/products/rule/RuleProfile.h"
#include "core/products/rule/RuleValidation.h"
#include "gui/app/ManagedWindow.h"

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace corlinth::gui {

class RuleSysPopWindow;
class SettingEditor;

// TVantrelSetting / TSodrinSetting: the rule units' setting dialog. It keeps a
// RuleDialogChoices between openings and shows what ruleDialogView makes of it; every change
// of a control goes into the choices and the view is applied again. The checks of OK, the
// building of the lines and the decoding of an edited entry are the core's.
class RuleSettingDialog : public ManagedWindow {
    Q_OBJECT
  public:
    RuleSettingDialog(Shell& shell, const RuleProfile& profile, SettingEditor& editor);

    const RuleDialogChoices& choices() const { return m_choices; }
    const RuleNumbering& numbering() const { return m_numbering; }

    void OKBtnClick();
    void CancelBtnClick();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The controls of one event group: its type list, its channel and, for the chosen type,
    // its two value fields or its System Exclusive field.
    struct EventRow {
        QWidget* row = nullptr;
        QComboBox* type = nullptr;
        QLabel* firstCaption = nullptr;
        QComboBox* first = nullptr;
        QLabel* secondCaption = nullptr;
        QComboBox* second = nullptr;
        QLineEdit* sysex = nullptr;
        QLabel* channelCaption = nullptr;
        QComboBox* channel = nullptr;
    };
    // The range controls of value X or value Y.
    struct RangeRow {
        QComboBox* store = nullptr;
        QComboBox* choice = nullptr;
        QComboBox* low = nullptr;
        QLabel* lowTo = nullptr;
        QComboBox* high = nullptr;
        QComboBox* scale = nullptr;
        QComboBox* outLow = nullptr;
        QLabel* outTo = nullptr;
        QComboBox* outHigh = nullptr;
        QLabel* negative = nullptr;
    };

    void buildHeader(QVBoxLayout* layout);
    EventRow buildEventRow(EventGroup group, QWidget* parent);
    void buildRanges();
    RangeRow buildRangeRow(bool x, int gridRow);
    QWidget* buildSequenceControls();
    QWidget* buildSwitchControls();
    QComboBox* combo(const char* name, QWidget* parent);
    QLabel* label(std::string_view text, QWidget* parent, const char* name = nullptr);

    // `FormActivate` of a real opening.
    void FormActivate();
    // Applies the view of the current choices to the controls.
    void applyChoices();
    void applyRow(const EventRowView& view);
    void applyRange(const RangeView& view, RangeRow& row, const RangeChoices& range, int store);
    // Places the visible fields of the rows after one another, each caption at its field.
    void spacecontrols();

    // Handlers of the controls.
    void settingNumberChanged(int index);
    void functionChanged(int index);
    void typeChosen(EventGroup group, int index);
    void valueChosen(EventGroup group, bool first, int index);
    void channelChosen(EventGroup group, int index);
    void switchChanged(bool action);
    void openEntry(EventGroup group, bool fromList);
    void entryClosed(int code, Answer answer);
    void showMessage(const std::string& text, bool information);

    RuleSysPopWindow* popup() const;
    EventGroupChoices& group(EventGroup g) { return m_choices.group(g); }

    const RuleProfile& m_profile;
    SettingEditor& m_editor;
    RuleDialogChoices m_choices;
    RuleNumbering m_numbering;
    // The type each list showed before "System Exclusive" was chosen in it.
    std::array<EventType, kEventGroupCount> m_rememberedTypes{};
    bool m_applying = false;

    QComboBox* m_settingNumber = nullptr;  // ComboBox23
    QComboBox* m_function = nullptr;       // ComboBox22
    QComboBox* m_powerUp = nullptr;        // ComboBox95
    QFrame* m_firstFrame = nullptr;
    QFrame* m_secondFrame = nullptr;
    QVBoxLayout* m_firstFrameLayout = nullptr;
    QVBoxLayout* m_secondFrameLayout = nullptr;
    QLabel* m_firstHeading = nullptr;
    QLabel* m_secondHeading = nullptr;
    std::array<EventRow, kEventGroupCount> m_rows{};
    QWidget* m_ranges = nullptr;
    QGridLayout* m_rangeGrid = nullptr;
    RangeRow m_rangeX;
    RangeRow m_rangeY;
    QLabel* m_sequenceEventNote = nullptr;

    QWidget* m_sequence = nullptr;
    QComboBox* m_sequenceStart = nullptr;    // ComboBox52
    QComboBox* m_sequenceSteps = nullptr;    // ComboBox53
    QComboBox* m_sequencePerStep = nullptr;  // ComboBox51
    QComboBox* m_sequenceJump = nullptr;     // ComboBox50
    QLabel* m_endCaption = nullptr;
    QComboBox* m_sequenceEnd = nullptr;  // ComboBox111
    QLabel* m_stepNote = nullptr;

    QWidget* m_switch = nullptr;
    QComboBox* m_switchTarget = nullptr;      // ComboBox63
    QComboBox* m_switchInRange = nullptr;     // ComboBox64
    QComboBox* m_switchOutOfRange = nullptr;  // ComboBox49

    QComboBox* m_processing = nullptr;  // ComboBox112
    QLabel* m_processingText = nullptr;
    QLabel* m_overwriteNote = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

}  // namespace corlinth::gui
