/*
 * Edits one rule setting in a dialog whose visible controls follow the core's view of the current
 * choices. Each handler writes its choice into m_choices and calls applyChoices. applyChoices asks
 * ruleDialogView what to show and rewrites every control from m_choices, with m_applying set so
 * that the controls' own change signals during the rewrite are ignored. FormActivate seeds the
 * choices when the dialog opens, decoding the editor's line in edit mode; OK validates them and
 * hands the encoded setting to the SettingEditor to replace or insert a line. System Exclusive
 * text comes only from a separate entry window: a code left with the editor before it opens tells
 * entryClosed which group and which source the answer belongs to. m_rememberedTypes keeps each
 * group's last type apart from that entry, so a cancelled entry can restore it.
 */
#include "gui/products/rule/RuleSettingDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "core/app/ShellTexts.h"
#include "core/products/rule/RuleDecoder.h"
#include "core/products/rule/RuleEncoder.h"
#include "core/products/rule/RuleSysexEntry.h"
#include "gui/app/QtText.h"
#include "gui/app/Shell.h"
#include "gui/document/EditorEnvironment.h"
#include "gui/document/SettingEditor.h"
#include "gui/products/rule/RuleSysPopWindow.h"

namespace corlinth::gui {
namespace {

// The editor's continuation codes of the System Exclusive entry: one per field opened from its
// type list, then one per field opened by a click, both in the order of the event groups.
constexpr int kEntryFromList = 4;
// With N event groups, codes 4 to 4 + N - 1 come from a type list and 4 + N to 4 + 2N - 1 from a
// click. For example, with N = 5 a click on group index 2 sends 9 + 2 = 11.
constexpr int kEntryFromClick = kEntryFromList + kEventGroupCount;
constexpr int kLastEntryCode = kEntryFromClick + kEventGroupCount - 1;

// The channel lists end with "all" or "same", which the choices hold as channel 0.
constexpr int kChannelListEnd = 16;

// The enumerator's value is the index into m_rows, kGroupNames, m_rememberedTypes and
// m_choices.groups, so all of these share the EventGroup order.
std::size_t indexOf(EventGroup group) {
    return static_cast<std::size_t>(group);
}

// The return after the switch covers only a value outside the listed enumerators.
SysexField sysexFieldOf(EventGroup group) {
    switch (group) {
        case EventGroup::Incoming:
            return SysexField::Incoming;
        case EventGroup::MapOutput:
            return SysexField::MapOutput;
        case EventGroup::TriggerOutput:
            return SysexField::TriggerOutput;
        case EventGroup::SequenceEvent:
            return SysexField::SequenceEvent;
        case EventGroup::StoreInput:
            return SysexField::StoreInput;
    }
    return SysexField::Incoming;
}

// Object names of a group's own controls (the System Exclusive fields keep their form names).
struct GroupNames {
    // Object names are built from the prefix, such as the prefix followed by "Type" or "Channel".
    const char* prefix;
    const char* sysexField;
};
// Looked up by indexOf, so the entries must stay in the EventGroup enumerator order.
constexpr std::array<GroupNames, kEventGroupCount> kGroupNames{{
    {"Incoming", "Edit2"},
    {"MapOutput", "Edit3"},
    {"TriggerOutput", "Edit1"},
    {"SequenceEvent", "Edit4"},
    {"StoreInput", "Edit5"},
}};

// Takes at most `count` texts and stops early if the source is shorter; the scale lists, for
// example, take only the first two.
template <typename Texts>
std::vector<std::string> itemsOf(const Texts& texts, std::size_t count) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < count && i < texts.size(); ++i) {
        items.emplace_back(texts[i]);
    }
    return items;
}

// Fills a list only when its items differ, so that an unchanged list keeps its place.
void fill(QComboBox* box, const std::vector<std::string>& items) {
    // The count is compared first, then each text. An identical list returns without clearing, so
    // its current index stays and no index-change signal is sent.
    bool same = box->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < box->count(); ++i) {
        same = box->itemText(i) == qt(items[static_cast<std::size_t>(i)]);
    }
    if (same) {
        return;
    }
    box->clear();
    QStringList list;
    for (const std::string& item : items) {
        list << qt(item);
    }
    box->addItems(list);
}

void choose(QComboBox* box, int index) {
    // The index is clamped into the list; -1, or anything on an empty list, becomes 0. The index
    // is set only when it differs, so an unchanged choice sends no signal.
    index = std::clamp(index, 0, std::max(0, box->count() - 1));
    if (box->currentIndex() != index) {
        box->setCurrentIndex(index);
    }
}

// A list of setting numbers shows the number as its item text.
void chooseNumber(QComboBox* box, int number) {
    // A number missing from the list falls back to the first item.
    const int index = box->findText(QString::number(number));
    choose(box, index < 0 ? 0 : index);
}

int numberOf(const QComboBox* box, int index) {
    // The item text is read as a number; a text that is not a number gives 0.
    return box->itemText(index).toInt();
}

}  // namespace

RuleSettingDialog::RuleSettingDialog(Shell& shell, const RuleProfile& profile,
                                     SettingEditor& editor)
    : ManagedWindow(shell, profile.settingWindow),
      m_profile(profile),
      m_editor(editor),
      m_choices(defaultRuleChoices()),
      m_numbering(profile) {
    setWindowTitle(qt(profile.settingCaption));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Seeded from the defaults, so an entry cancelled before any type was chosen restores the
    // default type.
    for (std::size_t g = 0; g < m_rememberedTypes.size(); ++g) {
        m_rememberedTypes[g] = m_choices.groups[g].type;
    }

    auto* layout = new QVBoxLayout(this);
    // The window always takes the size of what it shows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    buildHeader(layout);

    m_firstFrame = new QFrame(this);
    m_firstFrame->setObjectName(QStringLiteral("FirstFrame"));
    m_firstFrame->setFrameShape(QFrame::StyledPanel);
    m_firstFrameLayout = new QVBoxLayout(m_firstFrame);
    m_firstHeading = label({}, m_firstFrame, "FirstHeading");
    m_firstFrameLayout->addWidget(m_firstHeading);
    m_secondFrame = new QFrame(this);
    m_secondFrame->setObjectName(QStringLiteral("SecondFrame"));
    m_secondFrame->setFrameShape(QFrame::StyledPanel);
    m_secondFrameLayout = new QVBoxLayout(m_secondFrame);
    m_secondHeading = label({}, m_secondFrame, "SecondHeading");
    m_secondFrameLayout->addWidget(m_secondHeading);

    // Incoming, sequence event and store input go into the first frame and the two outputs into
    // the second. This order fixes the positions at which applyChoices later inserts the ranges:
    // after the heading and three rows (4) or the heading and two rows (3).
    for (const EventGroup g :
         {EventGroup::Incoming, EventGroup::SequenceEvent, EventGroup::StoreInput,
          EventGroup::MapOutput, EventGroup::TriggerOutput}) {
        const bool second = g == EventGroup::MapOutput || g == EventGroup::TriggerOutput;
        QWidget* frame = second ? m_secondFrame : m_firstFrame;
        m_rows[indexOf(g)] = buildEventRow(g, frame);
        (second ? m_secondFrameLayout : m_firstFrameLayout)->addWidget(m_rows[indexOf(g)].row);
    }
    // The channel lists end in "all" or "same"; one width for all keeps the two rows' channels
    // under each other.
    int channelWidth = 0;
    for (const EventRow& r : m_rows) {
        channelWidth = std::max(channelWidth, r.channel->sizeHint().width());
    }
    for (const EventRow& r : m_rows) {
        r.channel->setMinimumWidth(channelWidth);
    }
    // The ranges are added after the three event rows, which is position 4 that applyChoices
    // assumes in the first frame.
    buildRanges();
    m_firstFrameLayout->addWidget(m_ranges);
    m_sequenceEventNote = label({}, m_firstFrame, "SequenceEventNote");
    m_firstFrameLayout->addWidget(m_sequenceEventNote);
    m_firstFrameLayout->addWidget(buildSwitchControls());
    m_secondFrameLayout->addWidget(buildSequenceControls());
    layout->addWidget(m_firstFrame);
    layout->addWidget(m_secondFrame);

    m_processing = combo("ComboBox112", this);
    fill(m_processing, itemsOf(ruletext::processing, ruletext::processing.size()));
    connect(m_processing, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_applying) {
            // Item 1 of the processing list means stop after this setting.
            m_choices.stopAfter = i == 1;
            applyChoices();
        }
    });
    // applyChoices shows either this text or the processing list, never both.
    m_processingText = label(ruletext::processing[0], this, "ProcessingText");
    auto* processingRow = new QHBoxLayout;
    processingRow->addWidget(m_processing);
    processingRow->addWidget(m_processingText);
    processingRow->addStretch();
    layout->addLayout(processingRow);
    m_overwriteNote = label({}, this, "OverwriteNote");
    layout->addWidget(m_overwriteNote);

    m_ok = new QPushButton(qt(texts::ok), this);
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(qt(texts::cancel), this);
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(m_ok, &QPushButton::clicked, this, &RuleSettingDialog::OKBtnClick);
    connect(m_cancel, &QPushButton::clicked, this, &RuleSettingDialog::CancelBtnClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);

    // The entry window's answer comes back through the editor with the code set in openEntry;
    // entryClosed ignores any code outside this dialog's range.
    m_editor.setDialogContinuation([this](int code, Answer answer) { entryClosed(code, answer); });
    // The numbering learns of a new document apart from any other document change.
    m_editor.addDocumentListener([this](SettingEditor::DocumentChange change) {
        if (change == SettingEditor::DocumentChange::New) {
            m_numbering.newDocument();
        } else {
            m_numbering.documentOpened();
        }
    });
    // The first apply makes the controls match the default choices before the dialog is ever
    // shown.
    applyChoices();
}

QComboBox* RuleSettingDialog::combo(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Lists that size to their contents, together with the fixed-size layout, make the window grow
    // and shrink with what it shows.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setMaxVisibleItems(20);
    return box;
}

QLabel* RuleSettingDialog::label(std::string_view text, QWidget* parent, const char* name) {
    auto* l = new QLabel(qt(text), parent);
    // Plain text, so that any markup characters in a caption are shown as they are.
    l->setTextFormat(Qt::PlainText);
    if (name != nullptr) {
        l->setObjectName(QString::fromLatin1(name));
    }
    return l;
}

void RuleSettingDialog::buildHeader(QVBoxLayout* layout) {
    m_settingNumber = combo("ComboBox23", this);
    fill(m_settingNumber, settingNumberItems(m_profile));
    m_function = combo("ComboBox22", this);
    fill(m_function, itemsOf(ruletext::functions, ruletext::functions.size()));
    m_powerUp = combo("ComboBox95", this);
    fill(m_powerUp, itemsOf(ruletext::powerUpItems, ruletext::powerUpItems.size()));

    auto* row = new QHBoxLayout;
    row->addWidget(label(ruletext::settingNumber, this));
    row->addWidget(m_settingNumber);
    row->addSpacing(16);
    row->addWidget(label(ruletext::function, this));
    row->addWidget(m_function);
    row->addSpacing(16);
    row->addWidget(label(ruletext::powerUp, this));
    row->addWidget(m_powerUp);
    row->addStretch();
    layout->addLayout(row);

    connect(m_settingNumber, &QComboBox::currentIndexChanged, this,
            &RuleSettingDialog::settingNumberChanged);
    connect(m_function, &QComboBox::currentIndexChanged, this, &RuleSettingDialog::functionChanged);
    connect(m_powerUp, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_applying) {
            // Item 1 of the power-up list means off.
            m_choices.powerUpOff = i == 1;
            applyChoices();
        }
    });
}

RuleSettingDialog::EventRow RuleSettingDialog::buildEventRow(EventGroup g, QWidget* parent) {
    const std::string prefix = kGroupNames[indexOf(g)].prefix;
    const auto name = [&](const char* part) { return prefix + part; };
    EventRow r;
    r.row = new QWidget(parent);
    r.row->setObjectName(qt(name("Row")));
    r.type = combo(name("Type").c_str(), r.row);
    r.firstCaption = label({}, r.row, name("FirstCaption").c_str());
    r.first = combo(name("First").c_str(), r.row);
    r.secondCaption = label({}, r.row, name("SecondCaption").c_str());
    r.second = combo(name("Second").c_str(), r.row);
    r.sysex = new QLineEdit(r.row);
    r.sysex->setObjectName(QString::fromLatin1(kGroupNames[indexOf(g)].sysexField));
    // The field is filled by the entry window only, so that every event in it passed its test.
    r.sysex->setReadOnly(true);
    r.sysex->setMinimumWidth(
        r.sysex->fontMetrics().horizontalAdvance(QString(60, QLatin1Char('0'))));
    // Lets eventFilter turn a mouse press on the read-only field into opening the entry window.
    r.sysex->installEventFilter(this);
    r.channelCaption = label(ruletext::channel, r.row, name("ChannelCaption").c_str());
    r.channel = combo(name("Channel").c_str(), r.row);
    // The channel list is filled once for its group; its item at index 16 is the "all" or "same"
    // entry.
    fill(r.channel, channelItems(g));
    // A caption stands at its field, with room before it from the field on its left.
    for (QLabel* caption : {r.firstCaption, r.secondCaption, r.channelCaption}) {
        caption->setContentsMargins(10, 0, 0, 0);
    }

    auto* row = new QHBoxLayout(r.row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    for (QWidget* w :
         std::initializer_list<QWidget*>{r.type, r.firstCaption, r.first, r.secondCaption, r.second,
                                         r.sysex, r.channelCaption, r.channel}) {
        row->addWidget(w);
    }
    row->addStretch();

    // Each handler carries its group, so the one set of handlers serves all five rows.
    connect(r.type, &QComboBox::currentIndexChanged, this, [this, g](int i) { typeChosen(g, i); });
    connect(r.first, &QComboBox::currentIndexChanged, this,
            [this, g](int i) { valueChosen(g, true, i); });
    connect(r.second, &QComboBox::currentIndexChanged, this,
            [this, g](int i) { valueChosen(g, false, i); });
    connect(r.channel, &QComboBox::currentIndexChanged, this,
            [this, g](int i) { channelChosen(g, i); });
    return r;
}

RuleSettingDialog::RangeRow RuleSettingDialog::buildRangeRow(bool x, int gridRow) {
    // Picks the object name of the X or the Y row.
    const auto name = [x](const char* ofX, const char* ofY) { return x ? ofX : ofY; };
    RangeRow r;
    r.store = combo(name("ComboBox93", "ComboBox94"), m_ranges);
    fill(r.store, storeItems(m_profile, x));
    r.choice = combo(name("ComboBox48", "ComboBox54"), m_ranges);
    r.low = combo(name("ComboBox55", "ComboBox58"), m_ranges);
    r.high = combo(name("ComboBox56", "ComboBox59"), m_ranges);
    r.scale = combo(name("ComboBox57", "ComboBox60"), m_ranges);
    fill(r.scale, itemsOf(x ? ruletext::scaleX : ruletext::scaleY, 2));
    r.outLow = combo(name("ComboBox18", "ComboBox61"), m_ranges);
    r.outHigh = combo(name("ComboBox19", "ComboBox62"), m_ranges);
    for (QComboBox* box : {r.low, r.high, r.outLow, r.outHigh}) {
        // The items run from 0 to 127, so an index equals its value, which the handlers store
        // directly.
        fill(box, numberItems(0, 127));
    }
    r.lowTo = label(ruletext::to, m_ranges);
    r.outTo = label(ruletext::to, m_ranges);
    r.negative = label(ruletext::negativeRanges, m_ranges, name("NegativeNoteX", "NegativeNoteY"));

    m_rangeGrid->addWidget(r.store, gridRow, 0, Qt::AlignLeft);
    m_rangeGrid->addWidget(r.choice, gridRow + 1, 0);
    m_rangeGrid->addWidget(r.low, gridRow + 1, 1);
    m_rangeGrid->addWidget(r.lowTo, gridRow + 1, 2, Qt::AlignCenter);
    m_rangeGrid->addWidget(r.high, gridRow + 1, 3);
    m_rangeGrid->addWidget(r.scale, gridRow + 2, 0);
    m_rangeGrid->addWidget(r.outLow, gridRow + 2, 1);
    m_rangeGrid->addWidget(r.outTo, gridRow + 2, 2, Qt::AlignCenter);
    m_rangeGrid->addWidget(r.outHigh, gridRow + 2, 3);
    m_rangeGrid->addWidget(r.negative, gridRow + 2, 4);

    // The lambdas keep a reference to the X or Y member of m_choices. That member lives as long as
    // the dialog, and assigning m_choices as a whole, as OKBtnClick does, writes into the same
    // object, so the reference stays valid.
    RangeChoices& range = x ? m_choices.rangeX : m_choices.rangeY;
    // A change made by applyChoices itself is ignored; any other change writes the choice and
    // redraws everything.
    const auto on = [this](QComboBox* box, auto act) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, act](int i) {
            if (!m_applying) {
                act(i);
                applyChoices();
            }
        });
    };
    on(r.store, [this, x](int i) { (x ? m_choices.storeX : m_choices.storeY) = i; });
    on(r.choice, [this, &range](int i) {
        // A sequence event's single item is no choice; the others keep theirs.
        if (m_choices.function != RuleFunction::SequenceEvent) {
            range.rangeItem = i;
        }
    });
    on(r.low, [&range](int i) { range.low = i; });
    on(r.high, [&range](int i) { range.high = i; });
    on(r.scale, [&range](int i) { range.scale = i == 1; });
    on(r.outLow, [&range](int i) { range.outLow = i; });
    on(r.outHigh, [&range](int i) { range.outHigh = i; });
    return r;
}

void RuleSettingDialog::buildRanges() {
    m_ranges = new QWidget(m_firstFrame);
    m_ranges->setObjectName(QStringLiteral("Ranges"));
    m_rangeGrid = new QGridLayout(m_ranges);
    m_rangeGrid->setContentsMargins(0, 0, 0, 0);
    m_rangeGrid->setHorizontalSpacing(6);
    m_rangeX = buildRangeRow(true, 0);
    // Each axis takes three grid rows: the store list, then the range, then the scale and output
    // range. Y therefore starts at row 3.
    m_rangeY = buildRangeRow(false, 3);
    // The stretch in the empty column keeps the controls packed to the left.
    m_rangeGrid->setColumnStretch(5, 1);
}

QWidget* RuleSettingDialog::buildSequenceControls() {
    m_sequence = new QWidget(m_secondFrame);
    m_sequence->setObjectName(QStringLiteral("SequenceControls"));
    auto* grid = new QGridLayout(m_sequence);
    grid->setContentsMargins(0, 0, 0, 0);
    m_sequenceJump = combo("ComboBox50", m_sequence);
    fill(m_sequenceJump, jumpItems());
    m_sequenceStart = combo("ComboBox52", m_sequence);
    m_sequenceSteps = combo("ComboBox53", m_sequence);
    fill(m_sequenceSteps, numberItems(2, 31));
    m_sequencePerStep = combo("ComboBox51", m_sequence);
    fill(m_sequencePerStep, numberItems(1, 31));
    m_stepNote = label({}, m_sequence, "StepNote");
    m_endCaption = label({}, m_sequence, "EndCaption");
    m_sequenceEnd = combo("ComboBox111", m_sequence);

    grid->addWidget(label(ruletext::sequenceJump, m_sequence), 0, 0);
    grid->addWidget(m_sequenceJump, 0, 1);
    grid->addWidget(label(ruletext::sequenceFollowing, m_sequence), 0, 2);
    grid->addWidget(label(ruletext::sequenceStart, m_sequence), 1, 0);
    grid->addWidget(m_sequenceStart, 1, 1);
    grid->addWidget(label(ruletext::sequenceSteps, m_sequence), 2, 0);
    grid->addWidget(m_sequenceSteps, 2, 1);
    grid->addWidget(label(ruletext::sequencePerStep, m_sequence), 3, 0);
    grid->addWidget(m_sequencePerStep, 3, 1);
    grid->addWidget(m_stepNote, 4, 0, 1, 3);
    grid->addWidget(m_endCaption, 5, 0);
    grid->addWidget(m_sequenceEnd, 5, 1, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(3, 1);

    SequenceSpec& q = m_choices.sequence;
    const auto on = [this](QComboBox* box, auto act) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, act](int i) {
            if (!m_applying) {
                act(i);
                applyChoices();
            }
        });
    };
    // The start list is refilled around the current start on every apply, so the chosen number is
    // read from the item's text rather than from its index.
    on(m_sequenceStart, [this, &q](int i) { q.start = numberOf(m_sequenceStart, i); });
    // The steps list runs from 2 and the per-step list from 1; index 0 is 2 steps, or 1 event per
    // step.
    on(m_sequenceSteps, [&q](int i) { q.steps = i + 2; });
    on(m_sequencePerStep, [&q](int i) { q.eventsPerStep = i + 1; });
    // Index 0 is the next step and 1 the previous step; from index 2 on, a numbered step, so index
    // 2 is step 1 and index 5 is step 4. applyChoices reverses this with jumpStep + 1.
    on(m_sequenceJump, [&q](int i) {
        if (i < 2) {
            q.jump = i == 0 ? SequenceJump::NextStep : SequenceJump::PreviousStep;
        } else {
            q.jump = SequenceJump::Step;
            q.jumpStep = i - 1;
        }
    });
    // Item 0 loops; any other item remains at the end.
    on(m_sequenceEnd, [&q](int i) { q.atEnd = i == 0 ? SequenceEnd::Loop : SequenceEnd::Remain; });
    return m_sequence;
}

QWidget* RuleSettingDialog::buildSwitchControls() {
    m_switch = new QWidget(m_firstFrame);
    m_switch->setObjectName(QStringLiteral("SwitchControls"));
    auto* grid = new QGridLayout(m_switch);
    grid->setContentsMargins(0, 0, 0, 0);
    m_switchTarget = combo("ComboBox63", m_switch);
    m_switchInRange = combo("ComboBox64", m_switch);
    m_switchOutOfRange = combo("ComboBox49", m_switch);
    for (QComboBox* box : {m_switchInRange, m_switchOutOfRange}) {
        fill(box, itemsOf(ruletext::switchActions, ruletext::switchActions.size()));
    }
    grid->addWidget(label(ruletext::switchTarget, m_switch), 0, 0);
    grid->addWidget(m_switchTarget, 0, 1);
    grid->addWidget(m_switchInRange, 0, 2);
    grid->addWidget(label(ruletext::switchOtherwise, m_switch), 1, 0, 1, 2);
    grid->addWidget(m_switchOutOfRange, 1, 2);
    grid->setColumnStretch(3, 1);
    // The two action lists share the handler of "Setting #:" and so count as a number picked
    // by hand; the target is a choice like any other.
    connect(m_switchTarget, &QComboBox::currentIndexChanged, this,
            [this] { switchChanged(false); });
    for (QComboBox* box : {m_switchInRange, m_switchOutOfRange}) {
        connect(box, &QComboBox::currentIndexChanged, this, [this] { switchChanged(true); });
    }
    return m_switch;
}

// ---- showing the choices --------------------------------------------------------------------

void RuleSettingDialog::applyChoices() {
    // Every choose and fill below can send change signals; the handlers see this flag and return
    // without touching m_choices.
    m_applying = true;
    const RuleDialogView view = ruleDialogView(m_choices);
    const RuleDialogChoices& c = m_choices;

    // The 1-based setting number is limited to the profile's count and turned into an index;
    // number 12 with a count of 10 gives index 9.
    choose(m_settingNumber, std::min(c.settingNumber, m_profile.settingCount) - 1);
    choose(m_function, static_cast<int>(c.function));
    choose(m_powerUp, c.powerUpOff ? 1 : 0);
    m_firstHeading->setText(qt(view.firstHeading));
    m_secondHeading->setText(qt(view.secondHeading));
    m_secondHeading->setVisible(!view.secondHeading.empty());

    for (std::size_t g = 0; g < m_rows.size(); ++g) {
        // A row is visible only if the view lists its group as shown.
        const bool shown = std::any_of(view.rows.begin(), view.rows.end(), [g](const auto& row) {
            return row.shown && indexOf(row.group) == g;
        });
        m_rows[g].row->setVisible(shown);
    }
    // Only shown rows are rewritten; hidden rows keep their old contents until they are shown
    // again.
    for (const EventRowView& row : view.rows) {
        if (row.shown) {
            applyRow(row);
        }
    }
    m_secondFrame->setVisible(view.frames == 2);

    // The range rows stand under the last event row.
    QVBoxLayout* rangesIn = view.rangesUnderSecondRow ? m_secondFrameLayout : m_firstFrameLayout;
    // The ranges are moved only when they sit in the other frame; otherwise they are left where
    // they are.
    if (m_ranges->parentWidget() != rangesIn->parentWidget()) {
        QVBoxLayout* from =
            rangesIn == m_firstFrameLayout ? m_secondFrameLayout : m_firstFrameLayout;
        from->removeWidget(m_ranges);
        m_ranges->setParent(rangesIn->parentWidget());
        // After the heading and the event rows of that frame.
        rangesIn->insertWidget(rangesIn == m_firstFrameLayout ? 4 : 3, m_ranges);
    }
    applyRange(view.x, m_rangeX, c.rangeX, c.storeX);
    applyRange(view.y, m_rangeY, c.rangeY, c.storeY);
    // The whole range block is hidden when neither axis offers a range or store choice.
    m_ranges->setVisible(view.x.choice || view.y.choice || view.x.storeChoice ||
                         view.y.storeChoice);

    m_sequence->setVisible(view.sequenceControls);
    if (view.sequenceControls) {
        const SequenceSpec& q = c.sequence;
        // The start list is refilled around the current start before it is chosen by number, so
        // that the number is among the items.
        fill(m_sequenceStart, addressedSettingItems(m_profile, q.start));
        chooseNumber(m_sequenceStart, q.start);
        choose(m_sequenceSteps, q.steps - 2);
        choose(m_sequencePerStep, q.eventsPerStep - 1);
        // The reverse of the jump handler: step n is index n + 1.
        choose(m_sequenceJump, q.jump == SequenceJump::NextStep       ? 0
                               : q.jump == SequenceJump::PreviousStep ? 1
                                                                      : q.jumpStep + 1);
        m_stepNote->setText(qt(view.stepNote));
        m_endCaption->setVisible(view.endBehaviour);
        m_sequenceEnd->setVisible(view.endBehaviour);
        if (view.endBehaviour) {
            m_endCaption->setText(qt(view.endCaption));
            fill(m_sequenceEnd, view.endItems);
            // Item 0 is loop and item 1 remain, as in the handler.
            choose(m_sequenceEnd, q.atEnd == SequenceEnd::Loop ? 0 : 1);
        }
    }
    m_sequenceEventNote->setText(qt(view.sequenceEventNote));
    m_sequenceEventNote->setVisible(!view.sequenceEventNote.empty());

    m_switch->setVisible(view.switchControls);
    if (view.switchControls) {
        // Like the start list, the target list is refilled around the current target before it is
        // chosen by number.
        fill(m_switchTarget, addressedSettingItems(m_profile, c.switching.target));
        chooseNumber(m_switchTarget, c.switching.target);
        choose(m_switchInRange, static_cast<int>(c.switching.inRangeAction));
        choose(m_switchOutOfRange, static_cast<int>(c.switching.outOfRangeAction));
    }

    m_processing->setVisible(view.processingChoice);
    m_processingText->setVisible(!view.processingChoice);
    // The processing choice is set even while hidden, so it is right whenever the view shows it
    // again.
    choose(m_processing, c.stopAfter ? 1 : 0);
    m_overwriteNote->setText(qt(view.overwriteNote));
    m_applying = false;
    // The layouts are settled only after the flag is cleared, once every control holds its final
    // contents.
    spacecontrols();
}

void RuleSettingDialog::applyRow(const EventRowView& view) {
    EventRow& r = m_rows[indexOf(view.group)];
    const EventGroupChoices& g = m_choices.group(view.group);
    const std::size_t type = static_cast<std::size_t>(g.type);
    fill(r.type, itemsOf(ruletext::eventTypes, static_cast<std::size_t>(view.lastType) + 1));
    choose(r.type, static_cast<int>(type));

    const auto field = [&](const ValueFieldSpec& shown, bool first, QLabel* caption,
                           QComboBox* box) {
        caption->setVisible(shown.present && !shown.caption.empty());
        box->setVisible(shown.present);
        if (!shown.present) {
            return;
        }
        caption->setText(qt(shown.caption));
        std::vector<std::string> items = leadingItems(m_profile, view.group, first);
        const std::vector<std::string>& values = valueListItems(shown.list);
        items.insert(items.end(), values.begin(), values.end());
        fill(box, items);
        choose(box,
               itemOfSource(m_profile, view.group, first, first ? g.first[type] : g.second[type]));
    };
    field(view.first, true, r.firstCaption, r.first);
    field(view.second, false, r.secondCaption, r.second);

    r.sysex->setVisible(view.sysexField);
    r.sysex->setText(qt(g.sysex));
    r.channelCaption->setVisible(view.channel);
    r.channel->setVisible(view.channel);
    choose(r.channel, g.channel == 0 ? kChannelListEnd : g.channel - 1);
}

void RuleSettingDialog::applyRange(const RangeView& view, RangeRow& r, const RangeChoices& range,
                                   int store) {
    r.store->setVisible(view.storeChoice);
    choose(r.store, store);
    r.choice->setVisible(view.choice);
    fill(r.choice, view.rangeItems);
    choose(r.choice, view.shownItem);
    for (QWidget* w : std::initializer_list<QWidget*>{r.low, r.lowTo, r.high}) {
        w->setVisible(view.lowHigh);
    }
    choose(r.low, range.low);
    choose(r.high, range.high);
    r.scale->setVisible(view.scaleChoice);
    choose(r.scale, range.scale ? 1 : 0);
    for (QWidget* w : std::initializer_list<QWidget*>{r.outLow, r.outTo, r.outHigh}) {
        w->setVisible(view.outLowHigh);
    }
    choose(r.outLow, range.outLow);
    choose(r.outHigh, range.outHigh);
    r.negative->setVisible(view.negativeNote);
}

void RuleSettingDialog::spacecontrols() {
    // The layouts put each visible field after the one before it, its caption at its left,
    // and leave out what is hidden; the window takes the new size at once, so that it never
    // shows a row in the place of another. The rows and frames have layouts of their own that
    // ask for their new size later; settle those first, so that the window is centred with the
    // size it shows. Each of them tells the one around it of its new size only when its own
    // request is handled, so they settle one level at a time: the sequence or switch controls
    // and the rows, their frame, the window.
    constexpr int kNestedLevels = 3;
    // One round of posted layout requests for each nesting level, then the top layout is activated
    // at once so that the window takes its final size now.
    for (int level = 0; level < kNestedLevels; ++level) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    layout()->activate();
}

// ---- opening and closing --------------------------------------------------------------------

void RuleSettingDialog::showEvent(QShowEvent* event) {
    // The base handler runs first.
    ManagedWindow::showEvent(event);
    // Coming back after a message or the entry window, the dialog stays as the user left it.
    if (!shownAgain() && !shell().preparingWindows()) {
        FormActivate();
    }
}

void RuleSettingDialog::FormActivate() {
    setWindowTitle(qt(m_profile.settingCaption));
    // The numbering decides which number the dialog opens with, starting from the current one.
    m_choices.settingNumber = m_numbering.numberOnOpening(m_choices.settingNumber);
    if (m_editor.editMode()) {
        if (const std::optional<RuleSetting> setting =
                decodeRule(m_profile, m_editor.parsedSetting())) {
            applyDecoded(m_choices, *setting);
        }
    }
    // Taken after decoding, so that a cancelled entry returns to what the edited entry holds.
    for (std::size_t g = 0; g < m_rememberedTypes.size(); ++g) {
        m_rememberedTypes[g] = m_choices.groups[g].type;
    }
    applyChoices();
    // The size follows the function; keep the dialog centred on the editor.
    centreOn(m_editor.centre());
    // The focus goes to the default OK button, so Enter accepts.
    m_ok->setFocus();
}

void RuleSettingDialog::OKBtnClick() {
    const RuleValidation validation = validateRule(m_profile, m_choices);
    // The checks may resolve a "same" channel, which the list then shows; a setting that is
    // written shows its reversed incoming ranges turned round, as the lines hold them.
    m_choices = validation.choices;
    if (validation.passed()) {
        exchangeReversedRanges(m_choices);
    }
    applyChoices();
    if (!validation.passed()) {
        // A failed check shows the warning and keeps the choices; no line is written.
        showMessage(validation.warning, false);
        return;
    }
    const bool editing = m_editor.editMode();
    // Only a new setting counts for the numbering; replacing an edited line leaves it alone.
    if (!editing) {
        m_numbering.settingAccepted();
    }
    const SettingHandover handover = ruleHandover(m_profile, ruleSettingOf(m_choices));
    // The dialog is hidden before the editor replaces or inserts the line.
    hide();
    if (editing) {
        m_editor.replaceline(handover);
    } else {
        m_editor.insertline(handover);
    }
}

void RuleSettingDialog::CancelBtnClick() {
    // Cancel only hides; the choices stay for the next opening unless FormActivate replaces them.
    hide();
}

void RuleSettingDialog::showMessage(const std::string& text, bool information) {
    // The centre is taken while the dialog is still visible, so the message appears where the
    // dialog stood.
    const QPoint centre = centrePoint();
    hideForMessage();
    if (information) {
        m_editor.environment().information(qt(text), centre);
    } else {
        m_editor.environment().warning(qt(text), centre);
    }
}

// ---- the controls' handlers -----------------------------------------------------------------

void RuleSettingDialog::settingNumberChanged(int index) {
    if (m_applying) {
        return;
    }
    // Index 0 is setting 1.
    m_choices.settingNumber = index + 1;
    m_numbering.numberPickedByHand();
    applyChoices();
}

void RuleSettingDialog::switchChanged(bool action) {
    if (m_applying) {
        return;
    }
    SwitchSpec& s = m_choices.switching;
    s.target = numberOf(m_switchTarget, m_switchTarget->currentIndex());
    s.inRangeAction = static_cast<SwitchAction>(m_switchInRange->currentIndex());
    s.outOfRangeAction = static_cast<SwitchAction>(m_switchOutOfRange->currentIndex());
    if (action) {
        m_numbering.numberPickedByHand();
    }
    applyChoices();
}

void RuleSettingDialog::functionChanged(int index) {
    if (m_applying) {
        return;
    }
    // The core's changeFunction adjusts m_choices for the new function before everything is
    // redrawn.
    changeFunction(m_choices, static_cast<RuleFunction>(index));
    applyChoices();
}

void RuleSettingDialog::typeChosen(EventGroup g, int index) {
    // Index -1 comes from an emptied list and is not a choice.
    if (m_applying || index < 0) {
        return;
    }
    const EventType type = static_cast<EventType>(index);
    group(g).type = type;
    applyChoices();
    // Choosing System Exclusive opens the entry from the list without updating the remembered
    // type, so a cancelled entry returns the group to its previous type.
    if (type == EventType::SystemExclusive) {
        openEntry(g, true);
        return;
    }
    m_rememberedTypes[indexOf(g)] = type;
    if (type == EventType::NoteOff) {
        // Note Off is kept as the type and also shows an information message.
        showMessage(std::string(ruletext::noteOffInformation), true);
    }
}

void RuleSettingDialog::valueChosen(EventGroup g, bool first, int index) {
    if (m_applying || index < 0) {
        return;
    }
    EventGroupChoices& choices = group(g);
    const std::size_t type = static_cast<std::size_t>(choices.type);
    (first ? choices.first : choices.second)[type] = sourceOfItem(m_profile, g, first, index);
    applyChoices();
}

void RuleSettingDialog::channelChosen(EventGroup g, int index) {
    if (m_applying || index < 0) {
        return;
    }
    // The last item, at index 16, is stored as channel 0 and the others as channels 1 to 16;
    // applyRow maps them back the same way.
    group(g).channel = index >= kChannelListEnd ? 0 : index + 1;
    applyChoices();
}

// ---- the System Exclusive entry -------------------------------------------------------------

RuleSysPopWindow* RuleSettingDialog::popup() const {
    // Null when the editor's environment has no window of that name; openEntry then does nothing.
    return qobject_cast<RuleSysPopWindow*>(m_editor.environment().window(m_profile.sysPopWindow));
}

bool RuleSettingDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (std::size_t g = 0; g < m_rows.size(); ++g) {
            // A press on any group's System Exclusive field opens its entry; returning true keeps
            // the read-only field from handling the press.
            if (watched == m_rows[g].sysex) {
                openEntry(static_cast<EventGroup>(g), false);
                return true;
            }
        }
    }
    return ManagedWindow::eventFilter(watched, event);
}

void RuleSettingDialog::openEntry(EventGroup g, bool fromList) {
    RuleSysPopWindow* entry = popup();
    if (entry == nullptr) {
        return;
    }
    // The code records both the group and whether the entry was opened from the type list or by a
    // click.
    m_editor.setPendingAction((fromList ? kEntryFromList : kEntryFromClick) +
                              static_cast<int>(indexOf(g)));
    const QPoint centre = centrePoint();
    hideForMessage();
    entry->open(sysexFieldOf(g), qt(group(g).sysex), centre);
}

void RuleSettingDialog::entryClosed(int code, Answer answer) {
    // A code outside this dialog's range belongs to another window and is ignored.
    if (code < kEntryFromList || code > kLastEntryCode) {
        return;
    }
    // Both halves of the range map back to the same group: with N = 5, codes 6 and 11 both give
    // index 2.
    const std::size_t index = static_cast<std::size_t>(code - kEntryFromList) % kEventGroupCount;
    const EventGroup g = static_cast<EventGroup>(index);
    const RuleSysPopWindow* entry = popup();
    // An accepted entry stores the text, makes System Exclusive the group's type and remembers it.
    if (answer == Answer::Yes && entry != nullptr && entry->accepted()) {
        group(g).sysex = utf8(entry->result());
        group(g).type = EventType::SystemExclusive;
        m_rememberedTypes[index] = EventType::SystemExclusive;
    } else if (code < kEntryFromClick) {
        group(g).type = m_rememberedTypes[index];
    }
    applyChoices();
}

}  // namespace corlinth::gui
