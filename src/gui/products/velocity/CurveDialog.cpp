/*
 * Implements a dialog that picks one velocity curve from a combo box while a CurveGraph previews
 * the entry the list points at. assignCurve and importPreset each replace all three callbacks,
 * call setMode to refill the list and resize the dialog for that mode, then show it over the
 * editor. OK goes through accept, which hands chosenCurve to m_chosen; "Apply to All" hands it to
 * m_applyToAllChosen and hides the dialog. Every hide that is not spontaneous runs the pending
 * m_closed callback once. The callbacks must be set through one of the two entry calls before the
 * dialog is shown.
 */
#include "gui/products/velocity/CurveDialog.h"

#include <QComboBox>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>

#include <utility>

#include "core/products/velocity/VelocityTexts.h"
#include "gui/app/QtText.h"
#include "gui/products/StructuredLook.h"
#include "gui/products/velocity/CurveGraph.h"

namespace corlinth::gui {
namespace {

namespace t = texts::velocity;

constexpr int kMargin = 10;
// The dialog is as wide as the graph plus one margin on each side.
constexpr int kWidth = curvegraph::size + 2 * kMargin;
constexpr int kRowHeight = 30;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 25;

}  // namespace

CurveDialog::CurveDialog(Shell& shell, std::string_view name)
    : StructuredDialog(shell, name),
      m_graph(new CurveGraph(this)),
      m_listLabel(new QLabel(qt(t::curveNumber), this)),
      m_list(new QComboBox(this)),
      m_applyToAll(new QPushButton(qt(t::applyToAll), this)) {
    m_graph->move(kMargin, kMargin);
    // The list row starts 10 pixels below the graph.
    const int listTop = kMargin + curvegraph::size + 10;
    m_listLabel->setFont(structuredlook::labelFont(mode(), font()));
    // The label must be sized before its width positions the list at its right.
    m_listLabel->adjustSize();
    // The label sits 3 pixels below the list's top.
    m_listLabel->move(kMargin, listTop + 3);
    m_list->setObjectName(QStringLiteral("ComboBox1"));
    m_list->setFont(structuredlook::listFont(mode(), font()));
    m_list->setMaxVisibleItems(16);
    m_list->setGeometry(kMargin + m_listLabel->width() + 6, listTop, 70, 22);
    m_applyToAll->setObjectName(QStringLiteral("ApplyToAllBtn"));
    if (mode() == PlatformMode::Mac) {
        m_applyToAll->setFont(structuredlook::headingFont(mode(), font()));
    }
    // Every change of the list's index redraws the graph, including the setCurrentIndex call in
    // setMode.
    connect(m_list, &QComboBox::currentIndexChanged, this, &CurveDialog::showCurve);
    // The callback runs before hide(). The hide then reaches hideEvent, where m_closed is always
    // null in Assign mode.
    connect(m_applyToAll, &QPushButton::clicked, this, [this] {
        if (m_applyToAllChosen) {
            m_applyToAllChosen(chosenCurve());
        }
        hide();
    });
    // Starting in Assign mode at "none" gives the list, the graph and the geometry valid contents
    // before either entry call.
    setMode(CurveListMode::Assign, curvenumber::none);
}

void CurveDialog::setMode(CurveListMode mode, int curve) {
    m_mode = mode;
    const bool assign = mode == CurveListMode::Assign;
    setWindowTitle(qt(assign ? t::curveAssignTitle : t::importPresetTitle));
    // Blocking signals keeps clear() and each addItem from redrawing the graph on in-between
    // indices.
    m_list->blockSignals(true);
    m_list->clear();
    for (const std::string& item : curveListItems(mode)) {
        m_list->addItem(qt(item));
    }
    m_list->blockSignals(false);
    // After the silent refill the index may already equal the target, for instance 0, and then no
    // signal fires. That is why the next line redraws explicitly.
    m_list->setCurrentIndex(listIndexOfCurve(mode, curve));
    showCurve();

    // The height fits the controls of the mode: "Apply to All Channels" takes a row of its own.
    const int buttonsTop = kMargin + curvegraph::size + 10 + kRowHeight;
    m_applyToAll->setVisible(assign);
    m_applyToAll->setGeometry(kMargin, buttonsTop + kRowHeight, kWidth - 2 * kMargin,
                              kButtonHeight);
    // OK sits left of Cancel with an 8-pixel gap, and both share the row at buttonsTop.
    okButton()->setGeometry(kWidth - kMargin - 2 * kButtonWidth - 8, buttonsTop, kButtonWidth,
                            kButtonHeight);
    cancelButton()->setGeometry(kWidth - kMargin - kButtonWidth, buttonsTop, kButtonWidth,
                                kButtonHeight);
    // Assign mode adds the "Apply to All" row. With a 256-pixel graph, buttonsTop = 10 + 256 + 10
    // + 30 = 306, so Assign gives 306 + 60 + 6 = 372 and Import gives 306 + 30 + 6 = 342.
    setFixedSize(kWidth, buttonsTop + (assign ? 2 : 1) * kRowHeight + kMargin - 4);
}

int CurveDialog::chosenCurve() const {
    // A list with no selection reports -1, which is clamped to the first entry before it is mapped
    // to a curve number.
    return curveAtListIndex(m_mode, std::max(m_list->currentIndex(), 0));
}

void CurveDialog::showCurve() {
    m_graph->setValues(curveGraphValues(chosenCurve(), m_userCurve));
}

void CurveDialog::assignCurve(int currentCurve, const UserCurve& userCurve, Chosen assign,
                              Chosen applyToAll) {
    m_userCurve = userCurve;
    m_chosen = std::move(assign);
    m_applyToAllChosen = std::move(applyToAll);
    // Clearing m_closed keeps a callback left from an earlier import from firing when this
    // assignment closes.
    m_closed = nullptr;
    setMode(CurveListMode::Assign, currentCurve);
    showOverEditor();
}

void CurveDialog::importPreset(Chosen import, std::function<void()> closed) {
    m_chosen = std::move(import);
    // Import mode hides the "Apply to All" button, so its callback is dropped.
    m_applyToAllChosen = nullptr;
    m_closed = std::move(closed);
    setMode(CurveListMode::Import, curvenumber::firstPreset);
    showOverEditor();
}

// Only the stored callback is run here. The base class's accept is not called.
void CurveDialog::accept() {
    if (m_chosen) {
        m_chosen(chosenCurve());
    }
}

void CurveDialog::hideEvent(QHideEvent* event) {
    StructuredDialog::hideEvent(event);
    // Hides caused by the window system do not count as closing, so the callback waits for a real
    // close.
    if (event->spontaneous()) {
        return;
    }
    // Whichever way the dialog closes, the dialog that opened it comes back.
    if (std::function<void()> closed = std::exchange(m_closed, nullptr)) {
        closed();
    }
}

}  // namespace corlinth::gui
