/*
 * Builds the routing setting dialog at fixed positions and keeps one working RouteSetting,
 * m_setting, in step with its controls. Each control's activation passes the choice to a core rule
 * function, stores the setting it returns and calls showSetting. showSetting writes every control
 * from the setting and shows only those that the core's routeDialogView asks for. editSetting
 * stores the document's setting and the accept callback. showEvent copies the stored setting into
 * the working one unless the dialog returns after a message, and accept hands the working setting
 * to the callback.
 */
#include "gui/products/routing/RouteSettingDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/products/common/MidiLists.h"
#include "core/products/routing/RouteDialogRules.h"
#include "core/products/routing/RoutingTexts.h"
#include "gui/app/MessageBoxWindow.h"
#include "gui/app/QtText.h"
#include "gui/app/Shell.h"
#include "gui/products/StructuredLook.h"
#include "gui/products/routing/RouteKeyboardView.h"
#include "gui/products/routing/RouteKindList.h"

namespace corlinth::gui {
namespace {

namespace t = texts::routing;

constexpr int kWidth = 560;
constexpr int kHeight = 374;
constexpr int kListLeft = 150;
constexpr int kRangeTop = 82;
constexpr int kComboHeight = 22;
constexpr int kMacLabelGap = 2;

// Every control is placed at an absolute rectangle in its parent. The popup lists up to sixteen
// items before it scrolls.
QComboBox* comboBox(QWidget* parent, const char* name, const QStringList& items, QRect place) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->addItems(items);
    combo->setMaxVisibleItems(16);
    combo->setGeometry(place);
    return combo;
}

QLabel* label(QWidget* parent, std::string_view text, QPoint place) {
    auto* shown = new QLabel(qt(text), parent);
    shown->move(place);
    // This sizes the label for the default font. buildControls sizes it again once the label font
    // is set.
    shown->adjustSize();
    return shown;
}

}  // namespace

RouteSettingDialog::RouteSettingDialog(Shell& shell, std::string_view name)
    : StructuredDialog(shell, name) {
    setFixedSize(kWidth, kHeight);
    buildControls();
    if (mode() == PlatformMode::Mac) {
        // Mac placement runs after buildControls has given the labels their final font and size,
        // because the moves read the labels' widths.
        placeForMacMode();
    }
    // Fills the controls from m_setting as it stands before any edit, so they agree with each
    // other from the start.
    showSetting();
}

void RouteSettingDialog::buildControls() {
    const QFont labels = structuredlook::labelFont(mode(), font());
    m_inputGroup = new QGroupBox(qt(t::inputHeading), this);
    m_inputGroup->setObjectName(QStringLiteral("GroupBox1"));
    m_inputGroup->setGeometry(8, 6, kWidth - 16, 230);
    m_outputGroup = new QGroupBox(qt(t::outputHeading), this);
    m_outputGroup->setObjectName(QStringLiteral("GroupBox2"));
    m_outputGroup->setGeometry(8, 242, kWidth - 16, 86);
    for (QGroupBox* group : {m_inputGroup, m_outputGroup}) {
        // Only Mac mode uses the heading font for the group titles. Otherwise they keep the
        // dialog's own font.
        group->setFont(mode() == PlatformMode::Mac ? structuredlook::headingFont(mode(), font())
                                                   : font());
    }

    QWidget* in = m_inputGroup;
    m_typeLabel = label(in, t::inputDataType, {12, 26});
    m_type = comboBox(in, "DataType", structuredlook::listItems(t::dataTypes),
                      {kListLeft, 22, 210, kComboHeight});
    m_inputChannelLabel = label(in, t::inputChannel, {12, 56});
    m_inputChannel = comboBox(in, "InputChannel", structuredlook::listItems(inputChannelItems()),
                              {kListLeft, 52, 60, kComboHeight});
    // One caption serves every kind of range; showSetting replaces its text with the view's
    // rangeCaption.
    m_rangeCaption = label(in, t::pitchBendRange, {12, kRangeTop + 4});
    m_valueFrom = comboBox(in, "RangeFrom", structuredlook::listItems(valueItems()),
                           {200, kRangeTop, 56, kComboHeight});
    m_valueToLabel = label(in, t::rangeTo, {264, kRangeTop + 4});
    m_valueTo = comboBox(in, "RangeTo", structuredlook::listItems(valueItems()),
                         {284, kRangeTop, 56, kComboHeight});
    m_controllerFromLabel = label(in, t::controllerFrom, {kListLeft + 40, kRangeTop + 4});
    // The value lists, the controller lists and the two kind lists all start at kRangeTop. Because
    // view.range holds a single value, showSetting shows at most one of these sets.
    m_controllerFrom = comboBox(in, "ControllerFrom", structuredlook::listItems(controllerItems()),
                                {kListLeft + 80, kRangeTop, 260, kComboHeight});
    m_controllerToLabel = label(in, t::controllerTo, {kListLeft + 40, kRangeTop + 32});
    m_controllerTo = comboBox(in, "ControllerTo", structuredlook::listItems(controllerItems()),
                              {kListLeft + 80, kRangeTop + 28, 260, kComboHeight});
    m_channelKinds = new RouteKindList(t::channelKinds, in);
    m_channelKinds->setObjectName(QStringLiteral("ChannelKinds"));
    m_systemKinds = new RouteKindList(t::systemKinds, in);
    m_systemKinds->setObjectName(QStringLiteral("SystemKinds"));
    for (RouteKindList* kinds : {m_channelKinds, m_systemKinds}) {
        const int rows = kinds->count();
        // Each list is its row count times the first row's height plus 4 pixels. For example, 7
        // rows of 16 pixels give a height of 116.
        kinds->setGeometry(kListLeft, kRangeTop, 180, rows * kinds->sizeHintForRow(0) + 4);
        // A kind choice only updates m_setting and does not call showSetting, so the list being
        // clicked is not passed back through selectBlock.
        connect(kinds, &RouteKindList::blockChosen, this, &RouteSettingDialog::chooseKinds);
    }
    m_keyboard = new RouteKeyboardView(in);
    m_keyboard->move(9, 120);
    m_keyboardNotice = new QLabel(qt(t::keyboardNotice), in);
    m_keyboardNotice->setWordWrap(true);
    m_keyboardNotice->setGeometry(12, 190, kWidth - 44, 32);

    QWidget* out = m_outputGroup;
    m_outputSelectLabel = label(out, t::outputSelect, {12, 26});
    m_outputSelect = comboBox(out, "OutputSelect", structuredlook::listItems(t::outputs),
                              {kListLeft, 22, 140, kComboHeight});
    m_outputChannelLabel = label(out, t::outputChannel, {12, 56});
    // Starts empty because its items depend on the setting; showSetting refills it each time.
    m_outputChannel = comboBox(out, "OutputChannel", {}, {kListLeft, 52, 200, kComboHeight});

    // Runs after every label exists; findChildren searches recursively, so the captions in both
    // groups get the label font. The notice keeps its fixed wrapping geometry instead of shrinking
    // to fit one line.
    for (QLabel* shown : findChildren<QLabel*>()) {
        shown->setFont(labels);
        if (shown != m_keyboardNotice) {
            shown->adjustSize();
        }
    }
    for (QComboBox* combo : findChildren<QComboBox*>()) {
        combo->setFont(labels);
    }
    m_keyboard->setFont(labels);
    okButton()->setGeometry(kWidth - 174, kHeight - 36, 75, 25);
    cancelButton()->setGeometry(kWidth - 91, kHeight - 36, 75, 25);

    // QComboBox::activated fires only on the user's choice, not on setCurrentIndex, so
    // showSetting's writes never loop back into these handlers.
    connect(m_type, &QComboBox::activated, this, &RouteSettingDialog::chooseType);
    connect(m_inputChannel, &QComboBox::activated, this, [this](int index) {
        // The list index is converted by channelFromListIndex before the core rule sees it.
        m_setting = chooseInputChannel(m_setting, channelFromListIndex(index));
        showSetting();
    });
    connect(m_outputChannel, &QComboBox::activated, this, &RouteSettingDialog::chooseOutputChannel);
    connect(m_outputSelect, &QComboBox::activated, this, [this](int index) {
        // The output select index is stored as it is, with no rule applied.
        m_setting.outputSelect = index;
        showSetting();
    });
    connect(m_valueFrom, &QComboBox::activated, this, [this](int value) {
        // The list index is taken as the value itself: item 0 stands for value 0, matching how
        // showSetting writes rangeLow into this list.
        m_setting = chooseValueFrom(m_setting, value);
        showSetting();
    });
    connect(m_valueTo, &QComboBox::activated, this, [this](int value) {
        m_setting = chooseValueTo(m_setting, value);
        showSetting();
    });
    connect(m_controllerFrom, &QComboBox::activated, this, [this](int controller) {
        // The controller lists share rangeLow and rangeHigh with the value lists.
        m_setting = chooseControllerFrom(m_setting, controller);
        showSetting();
    });
    connect(m_controllerTo, &QComboBox::activated, this, [this](int controller) {
        m_setting = chooseControllerTo(m_setting, controller);
        showSetting();
    });
    // The value lists follow the keyboard while the button is held; the release stores it.
    connect(m_keyboard, &RouteKeyboardView::rangeDragged, this, [this](int from, int to) {
        // These setCurrentIndex calls emit no activated signal, so m_setting stays unchanged until
        // the release.
        m_valueFrom->setCurrentIndex(from);
        m_valueTo->setCurrentIndex(to);
    });
    connect(m_keyboard, &RouteKeyboardView::rangeChosen, this, [this](int from, int to) {
        // The released range is stored directly, without a core rule.
        m_setting.rangeLow = from;
        m_setting.rangeHigh = to;
        showSetting();
    });
}

void RouteSettingDialog::placeForMacMode() {
    // The type and output lists sit just right of their labels, the two channel labels just
    // left of their lists.
    auto rightOf = [](QWidget* list, const QLabel* caption) {
        // For example, a label at x 12 that is 100 pixels wide puts the list at x 114.
        list->move(caption->x() + caption->width() + kMacLabelGap, list->y());
    };
    auto leftOf = [](QLabel* caption, const QWidget* list) {
        // For example, a list at x 150 and a caption 80 pixels wide put the caption at x 68.
        caption->move(list->x() - kMacLabelGap - caption->width(), caption->y());
    };
    rightOf(m_type, m_typeLabel);
    rightOf(m_outputSelect, m_outputSelectLabel);
    leftOf(m_inputChannelLabel, m_inputChannel);
    leftOf(m_outputChannelLabel, m_outputChannel);
}

void RouteSettingDialog::editSetting(int priority, const RouteSetting& setting, Accepted accepted) {
    m_stored = setting;
    m_accepted = std::move(accepted);
    // The title is the dialog title text with the priority number appended, so priority 3 ends in
    // "3".
    setWindowTitle(qt(t::dialogTitle) + QString::number(priority));
    // m_setting is left as it is here; showEvent is where m_stored becomes the working setting.
    showOverEditor();
}

void RouteSettingDialog::showEvent(QShowEvent* event) {
    // An edit starts from what the document holds, unless the dialog comes back after a
    // message, when it keeps what the user chose so far.
    if (!shownAgain()) {
        m_setting = m_stored;
        showSetting();
    }
    StructuredDialog::showEvent(event);
}

void RouteSettingDialog::showSetting() {
    const RouteSetting& s = m_setting;
    const RouteDialogView view = routeDialogView(s);

    m_type->setCurrentIndex(s.dataType);
    m_inputChannel->setCurrentIndex(listIndexOfChannel(s.inputChannel));
    // The list is refilled, because the offered output channels depend on the current setting.
    m_outputChannel->clear();
    m_outputChannel->addItems(structuredlook::listItems(outputChannelItems(s)));
    // A setting read from a file may hold an output channel the list does not offer; it
    // shows no entry and stays as it is unless the user picks one.
    const int outputIndex = listIndexOfChannel(s.outputChannel);
    // For example, if the list holds 16 items and the channel maps to index 16, the index is set
    // to -1, so the box shows no entry.
    m_outputChannel->setCurrentIndex(outputIndex < m_outputChannel->count() ? outputIndex : -1);
    m_outputSelect->setCurrentIndex(s.outputSelect);

    m_valueFrom->setCurrentIndex(s.rangeLow);
    m_valueTo->setCurrentIndex(s.rangeHigh);
    // The value lists and the controller lists both show rangeLow and rangeHigh; only the visible
    // pair matters.
    m_controllerFrom->setCurrentIndex(s.rangeLow);
    m_controllerTo->setCurrentIndex(s.rangeHigh);
    const KindBlock range{s.rangeLow, s.rangeHigh};
    // The kind list that is not in use shows all of its kinds selected.
    m_channelKinds->selectBlock(view.range == RouteRangeControls::ChannelKinds
                                    ? range
                                    : KindBlock{0, channelKindCount - 1});
    m_systemKinds->selectBlock(
        view.range == RouteRangeControls::SystemKinds ? range : KindBlock{0, systemKindCount - 1});
    m_keyboard->setRange(s.rangeLow, s.rangeHigh);

    m_inputChannelLabel->setVisible(view.inputChannel);
    m_inputChannel->setVisible(view.inputChannel);
    m_rangeCaption->setVisible(view.range != RouteRangeControls::None);
    m_rangeCaption->setText(qt(view.rangeCaption));
    // The label is sized again after the text changes, so its width fits the new caption.
    m_rangeCaption->adjustSize();
    const bool values = view.range == RouteRangeControls::ValueLists;
    const bool controllers = view.range == RouteRangeControls::ControllerLists;
    for (QWidget* w : std::initializer_list<QWidget*>{m_valueFrom, m_valueToLabel, m_valueTo}) {
        w->setVisible(values);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{m_controllerFromLabel, m_controllerFrom,
                                                      m_controllerToLabel, m_controllerTo}) {
        w->setVisible(controllers);
    }
    m_channelKinds->setVisible(view.range == RouteRangeControls::ChannelKinds);
    m_systemKinds->setVisible(view.range == RouteRangeControls::SystemKinds);
    m_keyboard->setVisible(view.keyboard);
    m_keyboardNotice->setVisible(view.keyboardNotice);
    m_outputSelectLabel->setVisible(view.outputSelect);
    m_outputSelect->setVisible(view.outputSelect);
    m_outputChannelLabel->setVisible(view.outputChannel);
    m_outputChannel->setVisible(view.outputChannel);
}

void RouteSettingDialog::chooseType(int index) {
    // routeSettingForType builds the setting from the type index alone, so channels and ranges
    // chosen earlier are not carried over.
    m_setting = routeSettingForType(index);
    showSetting();
}

void RouteSettingDialog::chooseOutputChannel(int index) {
    const OutputChannelChoice choice =
        ::corlinth::chooseOutputChannel(m_setting, channelFromListIndex(index));
    // An empty refusal means the rule took the channel. The new setting is stored without
    // redrawing the controls.
    if (choice.refusal.empty()) {
        m_setting = choice.setting;
        return;
    }
    // The previous channel comes back, and the dialog makes room for the message; it shows
    // again, with the user's choices, when the message is closed.
    showSetting();
    // The centre is read while the dialog is still shown, before hideForMessage hides it.
    const QPoint centre = centrePoint();
    hideForMessage();
    shell().messageBox().MsgInfo(qt(choice.refusal), centre);
}

void RouteSettingDialog::chooseKinds(int first, int last) {
    // This updates the working setting only; no control is redrawn.
    m_setting = applyKindBlock(m_setting, {first, last});
}

void RouteSettingDialog::accept() {
    const RouteDialogView view = routeDialogView(m_setting);
    // Picks the kind list that the current view shows, or none when the range is not a kind block.
    const RouteKindList* kinds = view.range == RouteRangeControls::ChannelKinds  ? m_channelKinds
                                 : view.range == RouteRangeControls::SystemKinds ? m_systemKinds
                                                                                 : nullptr;
    if (kinds != nullptr) {
        // The visible list's selection is read again at OK, so the stored range matches what the
        // list shows. An empty selection leaves the setting unchanged.
        if (const auto block = kinds->selectedBlock()) {
            m_setting = applyKindBlock(m_setting, *block);
        }
    }
    // If editSetting set no callback, OK passes the setting nowhere.
    if (m_accepted) {
        m_accepted(m_setting);
    }
}

}  // namespace corlinth::gui
