/*
 * Tests the routing setting dialog of a new structured document. The fixture opens the dialog by
 * double-clicking a row of the priority list. Its helpers pick list items through the run, read a
 * row's text and report which of the named controls are visible. The tests cover the controls and
 * caption each data type shows and the refusal of "All" output channels for a single input
 * channel. They also cover range lists that keep from at most to, one-block selection in the kind
 * lists, keyboard drags, Cancel dropping changes, and a screenshot.
 */
#include <QLabel>
#include <QListWidget>

#include "gui/products/ProductFixture.h"
#include "gui/products/routing/RouteKeyboardView.h"
#include "gui/products/routing/RouteKindList.h"
#include "gui/products/routing/RoutePriorityList.h"
#include "gui/products/routing/RouteSettingDialog.h"
#include "gui/products/routing/RoutingWindow.h"

namespace corlinth::gui {
namespace {

using testing::eventually;

// The setting dialog, opened by a double-click on the first row of a new Daskin document.
class RouteSettingDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { open(0); }

    // Double-clicks the given row and waits until the dialog is shown, since it opens
    // asynchronously.
    void open(int row) {
        RoutePriorityList* list = m.editor->list();
        testing::doubleClick(list, list->rowPoint(row));
        ASSERT_TRUE(eventually([&] { return dialog()->isVisible(); }));
    }
    RouteSettingDialog* dialog() const {
        // qobject_cast gives null if the window is not a RouteSettingDialog.
        return qobject_cast<RouteSettingDialog*>(m.window("TBtnBottomDlg"));
    }
    QComboBox* list(const char* name) const { return m.child<QComboBox>(dialog(), name); }
    RouteKindList* kinds(const char* name) const { return m.child<RouteKindList>(dialog(), name); }
    RouteKeyboardView* keyboard() const { return m.child<RouteKeyboardView>(dialog(), "Keyboard"); }
    void pick(const char* name, int index) const { m.pick(list(name), index); }
    std::string row(int position) const {
        return m.editor->list()->rowText(position).toStdString();
    }
    void ok() const { dialog()->okButton()->click(); }

    // The controls a type shows, by name.
    std::vector<std::string> shown() const {
        // Names are checked in a fixed order, so the result can be compared with an ordered
        // vector.
        std::vector<std::string> names;
        for (const char* name :
             {"InputChannel", "RangeFrom", "RangeTo", "ControllerFrom", "ControllerTo",
              "ChannelKinds", "SystemKinds", "Keyboard", "OutputSelect", "OutputChannel"}) {
            if (dialog()->findChild<QWidget*>(name)->isVisible()) {
                names.emplace_back(name);
            }
        }
        return names;
    }

    testing::ProductRun<RoutingWindow> m{"Daskin"};
};

TEST_F(RouteSettingDialogTest, EachTypeShowsItsControls) {
    using Names = std::vector<std::string>;
    const Names values{"InputChannel", "RangeFrom", "RangeTo", "OutputSelect", "OutputChannel"};
    const Names keys{"InputChannel", "RangeFrom",    "RangeTo",
                     "Keyboard",     "OutputSelect", "OutputChannel"};
    struct Case {
        int type;
        Names names;
        const char* caption;
    };
    // Type 0 shows no control and no caption. Types 1, 2 and 9 share the keyboard set, and types 4
    // to 6 share the value set.
    const Case cases[] = {
        {0, {}, ""},
        {1, keys, "Input Note Range:"},
        {2, keys, "Input Note Range:"},
        {3,
         {"InputChannel", "ControllerFrom", "ControllerTo", "OutputSelect", "OutputChannel"},
         "Control Change Range:"},
        {4, values, "Input Program Change Range:"},
        {5, values, "Input Pressure Range:"},
        {6, values, "Input Pitch Bend Range (msb):"},
        {7, {"InputChannel", "ChannelKinds", "OutputSelect", "OutputChannel"}, "Channel messages:"},
        {8, {"SystemKinds", "OutputSelect"}, "System messages:"},
        {9, keys, "Input Note Range:"},
    };
    for (const Case& c : cases) {
        pick("DataType", c.type);
        EXPECT_EQ(shown(), c.names) << c.type;
        bool captionShown = false;
        for (QLabel* label : dialog()->findChildren<QLabel*>()) {
            // Any visible label with the case's caption counts. For type 0 the empty caption must
            // not be found shown.
            captionShown |= label->isVisible() && label->text() == c.caption;
        }
        EXPECT_EQ(captionShown, c.type != 0) << c.type;
    }
    // The notice under the keyboard is Keyboard Range's alone.
    bool notice = false;
    // The loop above ended on type 9, so this looks for the notice while Keyboard Range is shown.
    for (QLabel* label : dialog()->findChildren<QLabel*>()) {
        notice |= label->isVisible() && label->text().startsWith("All MIDI messages other");
    }
    EXPECT_TRUE(notice);
    // "Neither Output" hides the output channel.
    pick("OutputSelect", 0);
    EXPECT_FALSE(list("OutputChannel")->isVisible());
}

TEST_F(RouteSettingDialogTest, ASingleInputChannelCannotGoToAllOutputChannels) {
    pick("DataType", 1);
    // With input "All" the output list gains a 17th item, "All (same as input channel)", and
    // selects it.
    pick("InputChannel", 16);  // All
    ASSERT_EQ(list("OutputChannel")->count(), 17);
    EXPECT_EQ(list("OutputChannel")->itemText(16), "All (same as input channel)");
    EXPECT_EQ(list("OutputChannel")->currentIndex(), 16);
    pick("InputChannel", 2);
    // A single input channel drops the "All" item, and the output follows to the same index.
    EXPECT_EQ(list("OutputChannel")->count(), 16);
    EXPECT_EQ(list("OutputChannel")->currentIndex(), 2);
    pick("InputChannel", 16);
    pick("RangeFrom", 40);
    pick("OutputChannel", 4);
    // Back to a single input channel, then "All" for the output: refused, and the dialog makes
    // room for the message and comes back with the choices as they were.
    pick("InputChannel", 5);
    // The item is added back by hand, since the dialog removed it, so that picking it reaches the
    // refusal.
    list("OutputChannel")->addItem("All (same as input channel)");
    pick("OutputChannel", 16);
    EXPECT_FALSE(dialog()->isVisible());
    ASSERT_TRUE(m.messageShowing());
    EXPECT_EQ(m.messageText(), "Cannot assign a single input channel to \"All\" output channels");
    m.run.press("YesButton");
    ASSERT_TRUE(eventually([&] { return dialog()->isVisible(); }));
    // After the message the output channel returns to index 5, and the earlier range pick is kept.
    EXPECT_EQ(list("OutputChannel")->currentIndex(), 5);
    EXPECT_EQ(list("RangeFrom")->currentIndex(), 40);
    ok();
    // Index 5 is shown as Channel 6, and the range runs from 40 up to the untouched top, 127.
    EXPECT_EQ(row(0), "Note Range 40 - 127 on Channel 6: Routed to Both Outputs");

    // Keyboard Range takes one output channel even from all input channels.
    open(1);
    // Keyboard Range with input "All" keeps 16 output items and selects index 0.
    pick("DataType", 9);
    pick("InputChannel", 16);
    EXPECT_EQ(list("OutputChannel")->count(), 16);
    EXPECT_EQ(list("OutputChannel")->currentIndex(), 0);
}

TEST_F(RouteSettingDialogTest, RangeListsKeepLowAtMostHigh) {
    pick("DataType", 4);
    pick("RangeTo", 50);
    pick("RangeFrom", 90);  // above "to": goes back to it
    EXPECT_EQ(list("RangeFrom")->currentIndex(), 50);
    pick("RangeFrom", 20);
    pick("RangeTo", 10);  // below "from": goes back to it
    EXPECT_EQ(list("RangeTo")->currentIndex(), 20);
    pick("DataType", 3);
    pick("ControllerTo", 30);
    pick("ControllerFrom", 64);  // pushes "To:" along
    EXPECT_EQ(list("ControllerTo")->currentIndex(), 64);
    ok();
    // From 64 pushed To from 30 up to 64, so the row reads 64 - 64.
    EXPECT_EQ(row(0), "Control Change Range 64 - 64 on Channel 1: Routed to Both Outputs");
}

TEST_F(RouteSettingDialogTest, KindListsSelectOneBlock) {
    pick("DataType", 7);
    RouteKindList* channel = kinds("ChannelKinds");
    auto rowPoint = [&](int r) { return channel->visualItemRect(channel->item(r)).center(); };
    QWidget* view = channel->viewport();
    // The channel kinds start with the block from row 0 to row 5 selected.
    EXPECT_EQ(channel->selectedBlock(), (KindBlock{0, 5}));
    // Ctrl selects only the clicked kind; Shift extends the block to the clicked one.
    testing::press(view, rowPoint(2), Qt::ControlModifier);
    testing::release(view, rowPoint(2), Qt::ControlModifier);
    EXPECT_EQ(channel->selectedBlock(), (KindBlock{2, 2}));
    testing::press(view, rowPoint(4), Qt::ShiftModifier);
    testing::release(view, rowPoint(4), Qt::ShiftModifier);
    EXPECT_EQ(channel->selectedBlock(), (KindBlock{2, 4}));
    testing::press(view, rowPoint(0), Qt::ShiftModifier);
    testing::release(view, rowPoint(0), Qt::ShiftModifier);
    EXPECT_EQ(channel->selectedBlock(), (KindBlock{0, 4}));
    // A gap made some other way falls back to the item with the focus on release.
    channel->item(2)->setSelected(false);
    // NoUpdate moves the focus to row 3 without changing the selection, which leaves a gap at row
    // 2.
    channel->setCurrentRow(3, QItemSelectionModel::NoUpdate);
    testing::release(view, rowPoint(3));
    EXPECT_EQ(channel->selectedBlock(), (KindBlock{3, 3}));
    ok();
    EXPECT_EQ(row(0), "Program Messages on Channel 1: Routed to Both Outputs");

    open(0);
    // Reopening the row decodes the saved block back to row 3 alone.
    EXPECT_EQ(kinds("ChannelKinds")->selectedBlock(), (KindBlock{3, 3}));
    pick("DataType", 8);
    RouteKindList* system = kinds("SystemKinds");
    // Presses alone, with no release, must be enough: Ctrl on row 1, then Shift on row 3, selects
    // rows 1 to 3.
    testing::press(system->viewport(), system->visualItemRect(system->item(1)).center(),
                   Qt::ControlModifier);
    testing::press(system->viewport(), system->visualItemRect(system->item(3)).center(),
                   Qt::ShiftModifier);
    ok();
    EXPECT_EQ(row(0), "SPP, SS, and MTC Messages: Routed to Both Outputs");
}

TEST_F(RouteSettingDialogTest, TheKeyboardDragSetsTheRange) {
    pick("DataType", 1);
    EXPECT_EQ(keyboard()->range(), (KeyboardRange{0, 127}));
    QWidget* keys = keyboard();
    // keyPoint gives the widget point of a note's key, so drags can be aimed by note number.
    const QPoint c4 = RouteKeyboardView::keyPoint(72);
    const QPoint e3 = RouteKeyboardView::keyPoint(64);
    const QPoint fSharp2 = RouteKeyboardView::keyPoint(54);
    testing::press(keys, c4);
    // A press alone selects a single note.
    EXPECT_EQ(keyboard()->range(), (KeyboardRange{72, 72}));
    testing::move(keys, e3);
    EXPECT_EQ(list("RangeFrom")->currentIndex(), 64);
    EXPECT_EQ(list("RangeTo")->currentIndex(), 72);
    // A drag below the pressed note moves the range's low end, and the high end stays at the
    // pressed note.
    testing::move(keys, fSharp2);  // the black key, below the first note
    testing::release(keys, fSharp2);
    EXPECT_EQ(keyboard()->range(), (KeyboardRange{54, 72}));
    EXPECT_EQ(list("RangeFrom")->currentIndex(), 54);
    EXPECT_EQ(list("RangeTo")->currentIndex(), 72);
    // The keyboard follows the lists as well.
    pick("RangeTo", 100);
    EXPECT_EQ(keyboard()->range(), (KeyboardRange{54, 100}));
    // Past the last key is note 127.
    testing::press(keys, {keys->width() - 1, 30});
    testing::release(keys, {keys->width() - 1, 30});
    EXPECT_EQ(keyboard()->range(), (KeyboardRange{127, 127}));
    testing::press(keys, c4);
    testing::move(keys, RouteKeyboardView::keyPoint(60));
    testing::release(keys, RouteKeyboardView::keyPoint(60));
    // A drag from 72 down to 60 gives 60 - 72, whatever the direction of the drag.
    ok();
    EXPECT_EQ(row(0), "Note Range 60 - 72 on Channel 1: Routed to Both Outputs");
}

TEST_F(RouteSettingDialogTest, AnEditStartsFromWhatTheDocumentHolds) {
    pick("DataType", 5);
    // Cancel must drop the type 5 pick, so reopening shows type 0 with no controls.
    dialog()->cancelButton()->click();
    open(0);
    EXPECT_EQ(list("DataType")->currentIndex(), 0);
    EXPECT_TRUE(shown().empty());
    dialog()->close();  // the frame's close box is Cancel
    // The row is still the new document's empty entry.
    EXPECT_EQ(row(0), "- Empty -");
}

TEST_F(RouteSettingDialogTest, Screenshot) {
    // Keyboard Range with a set range and output channel, so the screenshot shows the keyboard and
    // both channel lists.
    pick("DataType", 9);
    pick("RangeFrom", 48);
    pick("RangeTo", 71);
    pick("OutputChannel", 9);
    testing::screenshot(*dialog(), "TBtnBottomDlg");
}

}  // namespace
}  // namespace corlinth::gui
