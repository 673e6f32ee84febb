#pragma once

#include <QTimer>
#include <array>
#include <string>
#include <vector>

#include "core/app/ProductRegistry.h"
#include "core/midi/MidiOutput.h"
#include "core/midi/TransmissionEngine.h"
#include "core/midi/TransmissionView.h"
#include "gui/app/ManagedWindow.h"
#include "gui/midi/PreciseTransmissionTimers.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace corlinth::gui {

class TextEditorWindow;
class TransportClient;

// TTransportForm: the one transmission window of every product. Its button sends the
// product's document to the unit through the chosen port, paced by the transmission engine,
// which this window drives with precise timers; in Windows mode it offers the ports in a list
// that it keeps up to date while it is idle. For Hennic it also runs the firmware update.
//
// It takes what to send from the product's editor when a pass starts: the lines of a text
// editor (TextEditorWindow), or the steps of a structured editor (TransportClient).
class TransportForm : public ManagedWindow, private TransmissionView {
    Q_OBJECT
  public:
    static constexpr int kListRefreshMs = 500;
    static constexpr int kDesignWidth = 640;

    TransportForm(Shell& shell, const ProductRecord& product);
    ~TransportForm() override;

    const ProductRecord& product() const { return m_product; }
    const TransmissionEngine& engine() const { return m_engine; }
    const PreciseTransmissionTimers& timers() const { return m_timers; }
    bool firmwareMode() const { return m_engine.firmwareMode(); }
    // The ports on the list, parallel to its entries.
    const std::vector<MidiPort>& listedPorts() const { return m_ports; }

    // "Load File..." of the Firmware Update menu: asks for an update file, checks it, and
    // on success opens this window in firmware mode as Program opens it.
    void loadFirmware();
    // Program opens the window for the document: firmware mode ends.
    void leaveFirmwareMode();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // TransmissionView
    bool messageBoxVisible() const override;
    void setButtonCaption(std::string_view caption) override;
    void showNotice(NoticeKind kind, std::string_view text) override;
    void highlightLine(const LineSelection& line) override;
    void caretToStart() override;
    void caretToEnd() override;
    void focusWindow() override;

    TextEditorWindow* textEditor() const;
    TransportClient* structuredEditor() const;
    void connectEditor();

    // `transportsetup`: caption, button and instruction texts for the mode, and the layout.
    void transportsetup();
    void press();
    void takeDocument();
    void refreshmidioutputlist(bool firstRefresh);
    void listTimerFired();
    void portChosen(int index);

    const ProductRecord& m_product;
    // Before the engine: it sets the button's caption as it is built.
    std::array<QLabel*, 4> m_lines{};
    QComboBox* m_list = nullptr;
    QPushButton* m_button = nullptr;

    PreciseTransmissionTimers m_timers;
    TransmissionEngine m_engine;
    QTimer m_listTimer;
    std::vector<MidiPort> m_ports;
    bool m_firstRefresh = true;
};

}  // namespace corlinth::gui
