/*
 * Runs the "User Curve" dialog, where every edit lands in m_work, a WorkCurve copy, and never
 * directly in the document. editCurve stores the document's curve and the OK callback. showEvent
 * copies the stored curve into m_work on each fresh opening. The operation buttons, the limit
 * check box, the value list and mouse strokes on the graph (through m_drawing) each change m_work
 * and then call showCurve, which redraws the graph and sets the value list to the chosen input's
 * value. "Import Preset" hides this dialog behind the shared CurveDialog and reshows it when that
 * one closes. accept passes m_work's curve to the callback.
 */
#include "gui/products/velocity/UserCurveDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <cctype>

#include "core/products/common/MidiLists.h"
#include "core/products/velocity/VelocityTexts.h"
#include "gui/app/QtText.h"
#include "gui/app/Shell.h"
#include "gui/app/WindowMark.h"
#include "gui/products/StructuredLook.h"
#include "gui/products/velocity/CurveDialog.h"
#include "gui/products/velocity/CurveGraph.h"

namespace corlinth::gui {
namespace {

namespace t = texts::velocity;

constexpr int kMargin = 10;
// The button column starts 12 pixels to the right of the graph.
constexpr int kColumn = kMargin + curvegraph::size + 12;
constexpr int kButtonWidth = 170;
constexpr int kButtonHeight = 23;
constexpr int kButtonStep = 24;
constexpr int kWidth = kColumn + kButtonWidth + kMargin;

// "Scale Up" becomes "ScaleUpBtn", the button's object name.
QString buttonName(std::string_view caption) {
    QString name;
    for (const char c : caption) {
        // The cast to unsigned char keeps std::isalnum defined for bytes above 127. Spaces and
        // punctuation are dropped from the name.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += QLatin1Char(c);
        }
    }
    return name + QStringLiteral("Btn");
}

}  // namespace

UserCurveDialog::UserCurveDialog(Shell& shell, std::string_view name)
    : StructuredDialog(shell, name),
      m_work(UserCurve()),
      m_graph(new CurveGraph(this)),
      m_import(new QPushButton(qt(t::importPreset), this)),
      m_limit(new QCheckBox(qt(t::limitToOne), this)),
      m_input(new QComboBox(this)),
      m_value(new QComboBox(this)) {
    setWindowTitle(qt(t::userCurveTitle));
    const QFont labels = structuredlook::labelFont(mode(), font());
    const QFont buttons = structuredlook::buttonFont(mode(), font());
    const QFont lists = structuredlook::listFont(mode(), font());

    m_graph->move(kMargin, kMargin);
    m_graph->setDrawable(true);
    int top = kMargin;
    // Buttons are stacked every 24 pixels, leaving a 1-pixel gap under each 23-pixel button.
    for (const CurveButton& entry : curveButtons()) {
        auto* button = new QPushButton(qt(entry.caption), this);
        button->setObjectName(buttonName(entry.caption));
        button->setFont(buttons);
        button->setGeometry(kColumn, top, kButtonWidth, kButtonHeight);
        top += kButtonStep;
        // Held down, the button repeats; its click on release applies it once more, so a
        // short click applies it once.
        if (entry.repeatMs > 0) {
            // Entries with a repeatMs of 0 or less never repeat.
            button->setAutoRepeat(true);
            button->setAutoRepeatDelay(entry.firstRepeatMs);
            button->setAutoRepeatInterval(entry.repeatMs);
        }
        // The operation is copied into the slot so that it does not depend on the loop's entry.
        const CurveOperation operation = entry.operation;
        connect(button, &QPushButton::clicked, this, [this, operation] { apply(operation); });
        m_buttons.emplace_back(operation, button);
    }
    m_import->setObjectName(buttonName(t::importPreset));
    m_import->setFont(buttons);
    // The import button sits 4 pixels lower than the next stack step, set apart from the operation
    // buttons.
    m_import->setGeometry(kColumn, top + 4, kButtonWidth, kButtonHeight);
    connect(m_import, &QPushButton::clicked, this, &UserCurveDialog::importPreset);

    const int belowGraph = kMargin + curvegraph::size + 8;
    m_limit->setObjectName(QStringLiteral("CheckBox1"));
    m_limit->setFont(labels);
    m_limit->move(kMargin, belowGraph);
    m_limit->adjustSize();
    connect(m_limit, &QCheckBox::clicked, this, [this](bool checked) {
        // QCheckBox::clicked fires only on user clicks, so setChecked in showEvent does not write
        // back into the curve.
        m_work->setLimitToOne(checked);
        showCurve();
    });

    auto* inputLabel = new QLabel(qt(t::inputVelocity), this);
    inputLabel->setFont(labels);
    inputLabel->adjustSize();
    inputLabel->move(kMargin, belowGraph + 32);
    // Both lists share the same items, and an item's index stands for its value: chooseValue
    // passes the index as the value, and showCurve selects by value.
    const QStringList values = structuredlook::listItems(valueItems());
    m_input->setObjectName(QStringLiteral("ComboBox1"));
    m_value->setObjectName(QStringLiteral("ComboBox2"));
    for (QComboBox* list : {m_input, m_value}) {
        list->addItems(values);
        list->setFont(lists);
        list->setMaxVisibleItems(16);
    }
    m_input->setGeometry(kMargin + inputLabel->width() + 8, belowGraph + 28, 56, 22);
    m_value->setGeometry(m_input->x() + m_input->width() + 8, belowGraph + 28, 56, 22);
    // activated fires only on the user's choice, so the value list's setCurrentIndex in showCurve
    // does not set a point.
    connect(m_input, &QComboBox::activated, this, &UserCurveDialog::chooseInput);
    connect(m_value, &QComboBox::activated, this, &UserCurveDialog::chooseValue);

    connect(m_graph, &CurveGraph::drawingStarted, this,
            [this](int x, int y) { m_drawing.press(x, y); });
    connect(m_graph, &CurveGraph::drawingMoved, this, [this](int x, int y) {
        // Only a move changes the curve; press and release merely start and stop m_drawing's
        // stroke.
        m_drawing.move(*m_work, x, y);
        showCurve();
    });
    connect(m_graph, &CurveGraph::drawingEnded, this, [this] { m_drawing.release(); });

    const int height = belowGraph + 64;
    // OK and Cancel are 80 by 25 and share the bottom row, with an 8-pixel gap between them.
    okButton()->setGeometry(kWidth - kMargin - 2 * 80 - 8, height - kMargin - 25, 80, 25);
    cancelButton()->setGeometry(kWidth - kMargin - 80, height - kMargin - 25, 80, 25);
    setFixedSize(kWidth, height);
    // The graph shows the default working curve until the first editCurve.
    showCurve();
}

QPushButton* UserCurveDialog::operationButton(CurveOperation operation) const {
    // A linear search that returns nullptr when no button carries that operation.
    for (const auto& [op, button] : m_buttons) {
        if (op == operation) {
            return button;
        }
    }
    return nullptr;
}

void UserCurveDialog::editCurve(const UserCurve& curve, Accepted accepted) {
    m_stored = curve;
    m_accepted = std::move(accepted);
    showOverEditor();
}

void UserCurveDialog::showEvent(QShowEvent* event) {
    // Each opening starts from the document's curve; coming back from the preset dialog
    // keeps the work in progress.
    if (!shownAgain()) {
        // m_work is replaced with a fresh copy of the stored curve, which discards edits from an
        // earlier opening that ended in Cancel.
        m_work.emplace(m_stored);
        m_limit->setChecked(m_work->limitToOne());
        m_input->setCurrentIndex(1);
        showCurve();
    }
    StructuredDialog::showEvent(event);
}

void UserCurveDialog::apply(CurveOperation operation) {
    m_work->apply(operation);
    // Reset also sets the input list back to the same entry it gets at each fresh opening.
    if (operation == CurveOperation::Reset) {
        m_input->setCurrentIndex(1);
    }
    showCurve();
}

void UserCurveDialog::importPreset() {
    auto* presets = qobject_cast<CurveDialog*>(shell().findWindow(CurveDialog::windowName));
    // Without a CurveDialog window the button does nothing, and this dialog stays as it is.
    if (presets == nullptr) {
        return;
    }
    // This dialog makes room for the preset dialog and comes back, with its work, when that
    // one closes.
    hideForMessage();
    // The first callback writes the chosen preset into m_work. The second brings this dialog back,
    // clears its reshow mark and redraws, because an import may have changed m_work.
    presets->importPreset([this](int preset) { m_work->importPreset(preset); },
                          [this] {
                              showInFront();
                              setReshowMark(false);
                              showCurve();
                          });
}

void UserCurveDialog::chooseInput(int) {
    showCurve();
}

void UserCurveDialog::chooseValue(int value) {
    // The input list's current index is the point's input, and the value list's index is its
    // value.
    m_work->setPoint(m_input->currentIndex(), value);
    showCurve();
}

void UserCurveDialog::showCurve() {
    std::array<int, 128> values{};
    // The graph gets wholeValue for each input from 0 through UserCurve::inputCount. Any array
    // entries after that stay zero.
    for (int input = 0; input <= UserCurve::inputCount; ++input) {
        values[static_cast<std::size_t>(input)] = m_work->wholeValue(input);
    }
    m_graph->setValues(values);
    // An input list with no selection counts as input 0.
    m_value->setCurrentIndex(m_work->wholeValue(std::max(m_input->currentIndex(), 0)));
}

void UserCurveDialog::accept() {
    if (m_accepted) {
        // Nothing reaches the document until OK; without a callback the edits are dropped.
        m_accepted(m_work->toUserCurve());
    }
}

}  // namespace corlinth::gui
