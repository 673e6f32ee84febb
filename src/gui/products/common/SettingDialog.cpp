#include "gui/products/common/SettingDialog.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "core/app/ShellTexts.h"
#include "gui/app/QtText.h"
#include "gui/app/Shell.h"
#include "gui/app/WindowMark.h"
#include "gui/document/EditorEnvironment.h"
#include "gui/document/SettingEditor.h"
#include "gui/products/common/EntryPopupDialog.h"
#include "gui/products/common/SelectionGrid.h"

namespace corlinth::gui {
namespace {

constexpr int kOpenPopupDelayMs = 1;
constexpr int kCloseDelayMs = 1;
// A message field holds up to 20 bytes written out.
constexpr int kTextFieldCharacters = 62;

// Where a field stands in the dialog's grid: its row, and the column of its caption; its
// control stands one column further right. A field beside another takes the next two columns,
// a field in another's place shares that place.
struct GridPlace {
    int row = 0;
    int column = 0;
    int span = 1;  // of the control
    bool lastInRow = false;
};

std::vector<GridPlace> gridPlaces(const std::vector<FormField>& fields) {
    std::vector<GridPlace> places;
    int row = -1;
    int column = 0;
    for (const FormField& field : fields) {
        if (places.empty() || field.placement == Placement::NewRow) {
            ++row;
            column = 0;
        } else if (field.placement == Placement::Beside) {
            column += 2;
        }
        places.push_back({row, column, 1, false});
    }
    int lastColumn = 1;
    for (const GridPlace& place : places) {
        lastColumn = std::max(lastColumn, place.column + 1);
    }
    // The last field of a row reaches to the right edge, so that a wide list in one row does
    // not push the columns of the others apart.
    for (std::size_t i = 0; i < places.size(); ++i) {
        const bool lastInRow = std::none_of(places.begin(), places.end(), [&](const GridPlace& p) {
            return p.row == places[i].row && p.column > places[i].column;
        });
        if (lastInRow) {
            places[i].span = lastColumn - places[i].column;
            places[i].lastInRow = true;
        }
    }
    return places;
}

// A box for the widgets of fields that take one another's place: only the shown one takes
// room.
QWidget* sharedPlace(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return box;
}

bool aloneInRow(const std::vector<GridPlace>& places, std::size_t index) {
    return std::count_if(places.begin(), places.end(), [&](const GridPlace& p) {
               return p.row == places[index].row && p.column != places[index].column;
           }) == 0;
}

// The items a list shows may depend on other choices; the chosen index stays.
void showItems(QComboBox& list, const std::vector<std::string>& items) {
    for (int i = 0; i < list.count() && i < static_cast<int>(items.size()); ++i) {
        const QString text = qt(items[static_cast<std::size_t>(i)]);
        if (list.itemText(i) != text) {
            list.setItemText(i, text);
        }
    }
}

// A key that would change a text field's text: one that types a character, erases one, or
// pastes or cuts. Moving the caret, copying and leaving the field with Tab change nothing.
bool editsText(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Cut) ||
        key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete) {
        return true;
    }
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
}

QString joinedLines(const std::vector<std::string>& lines) {
    QStringList joined;
    for (const std::string& line : lines) {
        joined << qt(line);
    }
    return joined.join(QLatin1Char('\n'));
}

}  // namespace

SettingDialog::SettingDialog(Shell& shell, SettingEditor& editor, const SettingForm& form)
    : ManagedWindow(shell, form.windowName),
      m_editor(editor),
      m_form(form),
      m_choices(defaultChoices(form)) {
    setWindowTitle(qt(form.caption));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    // The dialog takes the size of the rows shown, so hidden rows leave no gap.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(10);
    if (!form.heading.empty()) {
        auto* heading = new QLabel(qt(form.heading), this);
        heading->setObjectName(QStringLiteral("Heading"));
        layout->addWidget(heading);
    }
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    buildRows(*grid);
    layout->addLayout(grid);
    int noteNumber = 0;
    for (const std::string& note : form.notes) {
        auto* label = new QLabel(qt(note), this);
        label->setObjectName(QStringLiteral("Note%1").arg(++noteNumber));
        layout->addWidget(label);
    }

    m_ok = new QPushButton(qt(texts::ok), this);
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(qt(texts::cancel), this);
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(m_ok, &QPushButton::clicked, this, &SettingDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &SettingDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    layout->addLayout(buttons);

    m_openPopupTimer.setSingleShot(true);
    m_openPopupTimer.setInterval(kOpenPopupDelayMs);
    connect(&m_openPopupTimer, &QTimer::timeout, this, [this] {
        const std::optional<PopupRequest> request = std::exchange(m_waitingRequest, std::nullopt);
        if (request && isVisible()) {
            openPopup(*request);
        }
    });
    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(kCloseDelayMs);
    connect(&m_closeTimer, &QTimer::timeout, this, &SettingDialog::closeWithoutSetting);
    // A dialog that resets itself once does so a while after it is created, whether shown or
    // not.
    if (form.reset.apply) {
        m_resetTimer.setSingleShot(true);
        m_resetTimer.setInterval(form.reset.afterMs);
        connect(&m_resetTimer, &QTimer::timeout, this, [this] {
            applyReset(m_form, m_choices);
            showChoices();
        });
        m_resetTimer.start();
    }

    showChoices();
}

void SettingDialog::buildRows(QGridLayout& grid) {
    const std::vector<GridPlace> places = gridPlaces(m_form.fields);
    const auto sharesItsPlace = [this](std::size_t i) {
        return i + 1 < m_form.fields.size() && m_form.fields[i + 1].placement == Placement::InPlace;
    };
    // Fields that take one another's place share one box in the grid, for the captions and for
    // the controls: two widgets in one cell of the grid do not line up with each other.
    QWidget* captionPlace = nullptr;
    QWidget* controlPlace = nullptr;
    for (std::size_t i = 0; i < m_form.fields.size(); ++i) {
        const FormField& field = m_form.fields[i];
        const GridPlace& place = places[i];
        Row row{&field};
        const bool inPlace = field.placement == Placement::InPlace && controlPlace != nullptr;
        if (!inPlace) {
            captionPlace = nullptr;
            controlPlace = nullptr;
            if (sharesItsPlace(i)) {
                captionPlace = sharedPlace(this);
                controlPlace = sharedPlace(this);
            }
        }
        int controlColumn = place.column + 1;
        int span = place.span;
        // A button shows its caption itself.
        if (!field.caption.empty() && field.kind != FieldKind::Button) {
            QWidget* parent = captionPlace != nullptr ? captionPlace : this;
            row.caption = new QLabel(qt(field.caption), parent);
            row.caption->setObjectName(qt(field.name + "Label"));
            const Qt::Alignment vertical =
                field.kind == FieldKind::Lines || field.kind == FieldKind::MultiSelect
                    ? Qt::AlignTop
                    : Qt::AlignVCenter;
            if (captionPlace != nullptr) {
                captionPlace->layout()->addWidget(row.caption);
                row.captionPlace = captionPlace;
            } else {
                grid.addWidget(row.caption, place.row, place.column, Qt::AlignLeft | vertical);
            }
        } else if (place.column == 0 && aloneInRow(places, i)) {
            // A field without a caption alone in its row takes the caption's room as well.
            controlColumn = 0;
            span += 1;
        }
        row.control = makeControl(field);
        if (controlPlace != nullptr) {
            row.control->setParent(controlPlace);
            controlPlace->layout()->addWidget(row.control);
            row.controlPlace = controlPlace;
        }
        if (!inPlace) {
            if (captionPlace != nullptr) {
                grid.addWidget(captionPlace, place.row, place.column,
                               Qt::AlignLeft | Qt::AlignVCenter);
            }
            // A control that reaches to the right edge keeps its own width; the others fill
            // their column, so that the lists of a column line up.
            grid.addWidget(controlPlace != nullptr ? controlPlace : row.control, place.row,
                           controlColumn, 1, span,
                           place.lastInRow ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment());
        }
        m_rows.push_back(row);
    }
}

QWidget* SettingDialog::makeControl(const FormField& field) {
    const std::string name = field.name;
    QWidget* control = nullptr;
    switch (field.kind) {
        case FieldKind::List: {
            auto* list = new QComboBox(this);
            for (const std::string& item : fieldItems(m_form, m_choices, field)) {
                list->addItem(qt(item));
            }
            list->setMaxVisibleItems(16);
            connect(list, &QComboBox::currentIndexChanged, this, [this, name](int index) {
                if (m_writingControls || index < 0) {
                    return;
                }
                m_choices.setItem(name, index);
                fieldChanged(name);
            });
            control = list;
            break;
        }
        case FieldKind::TextField: {
            auto* edit = new QLineEdit(this);
            edit->setMinimumWidth(
                QFontMetrics(edit->font()).horizontalAdvance(QString(kTextFieldCharacters, '0')));
            if (field.popupOnly) {
                // Filled by its popup alone: a click or a key that would edit opens the popup.
                edit->setReadOnly(true);
            } else {
                // Typed text is taken as it stands; a click opens the entry popup.
                connect(edit, &QLineEdit::textEdited, this, [this, name](const QString& text) {
                    m_choices.setText(name, utf8(text));
                    applyChange(m_form, m_choices, name);
                    showChoices();
                });
            }
            if (!field.entryPopup.empty()) {
                edit->installEventFilter(this);
            }
            control = edit;
            break;
        }
        case FieldKind::MultiSelect: {
            auto* grid =
                new SelectionGrid(field.columns, fieldItems(m_form, m_choices, field), this);
            grid->onToggled([this, grid, name] {
                m_choices.at(name).selected = grid->selected();
                fieldChanged(name);
            });
            control = grid;
            break;
        }
        case FieldKind::Options: {
            auto* options = new QWidget(this);
            auto* column = new QVBoxLayout(options);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(2);
            auto* group = new QButtonGroup(options);
            for (std::size_t i = 0; i < field.items.size(); ++i) {
                auto* option = new QRadioButton(qt(field.items[i]), options);
                option->setObjectName(qt(name + "Option" + std::to_string(i)));
                group->addButton(option, static_cast<int>(i));
                column->addWidget(option);
            }
            connect(group, &QButtonGroup::idClicked, this, [this, name](int index) {
                m_choices.setItem(name, index);
                fieldChanged(name);
            });
            control = options;
            break;
        }
        case FieldKind::Button: {
            auto* button = new QPushButton(qt(field.caption), this);
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this, [this, name] { fieldChanged(name); });
            control = button;
            break;
        }
        case FieldKind::Lines:
            control = new QLabel(joinedLines(field.items), this);
            break;
    }
    control->setObjectName(qt(name));
    return control;
}

void SettingDialog::fieldChanged(const std::string& name) {
    applyChange(m_form, m_choices, name);
    showChoices();
    if (const std::optional<PopupRequest> request = popupRequest(m_form, m_choices, name)) {
        openPopup(*request);
    }
}

void SettingDialog::showChoices() {
    m_writingControls = true;
    for (const Row& row : m_rows) {
        const auto found = m_choices.fields.find(row.field->name);
        if (found == m_choices.fields.end()) {
            continue;  // explanatory lines carry no choice
        }
        const FieldChoice& choice = found->second;
        if (row.field->kind == FieldKind::Options) {
            for (auto* option : row.control->findChildren<QRadioButton*>()) {
                option->setChecked(option->objectName() ==
                                   qt(row.field->name + "Option" + std::to_string(choice.item)));
            }
        } else if (auto* list = qobject_cast<QComboBox*>(row.control)) {
            showItems(*list, fieldItems(m_form, m_choices, *row.field));
            // A hand-edited line may carry a byte no item stands for: the list then shows none.
            list->setCurrentIndex(choice.item >= 0 && choice.item < list->count() ? choice.item
                                                                                  : -1);
        } else if (auto* edit = qobject_cast<QLineEdit*>(row.control)) {
            if (edit->text() != qt(choice.text)) {
                edit->setText(qt(choice.text));
            }
        } else if (auto* grid = dynamic_cast<SelectionGrid*>(row.control)) {
            grid->setItems(fieldItems(m_form, m_choices, *row.field));
            grid->setSelected(choice.selected);
        }
    }
    m_writingControls = false;
    applyVisibility();
}

void SettingDialog::applyVisibility() {
    const std::vector<bool> shown = visibleFields(m_form, m_choices);
    // A shared place is shown while one of its fields is, so that an empty one leaves no gap.
    std::map<QWidget*, bool> placesShown;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const bool visible = i >= shown.size() || shown[i];
        Row& row = m_rows[i];
        if (row.caption != nullptr) {
            row.caption->setVisible(visible);
        }
        row.control->setVisible(visible);
        for (QWidget* place : {row.captionPlace, row.controlPlace}) {
            if (place != nullptr) {
                placesShown[place] = placesShown[place] || visible;
            }
        }
    }
    for (const auto& [place, visible] : placesShown) {
        place->setVisible(visible);
    }
}

void SettingDialog::showEvent(QShowEvent* event) {
    ManagedWindow::showEvent(event);
    // Shown again after a popup or a message, or prepared out of sight: the choices stay as
    // they are, and nothing opens.
    const WindowMark* mark = WindowMark::of(*this);
    if ((mark != nullptr && mark->shownAgain()) || shell().preparingWindows()) {
        return;
    }
    m_ok->setFocus();
    if (m_editor.editMode()) {
        decodeSetting(m_form, m_editor.parsedSetting(), m_choices);
    }
    showChoices();
    if (const std::optional<PopupRequest> request =
            popupRequest(m_form, m_choices, kFormActivated)) {
        m_waitingRequest = request;
        m_openPopupTimer.start();
    }
}

bool SettingDialog::eventFilter(QObject* watched, QEvent* event) {
    const bool click = event->type() == QEvent::MouseButtonPress;
    const bool key = event->type() == QEvent::KeyPress;
    if (click || key) {
        for (const Row& row : m_rows) {
            if (row.control != watched || row.field->entryPopup.empty()) {
                continue;
            }
            if (key && !(row.field->popupOnly && editsText(*static_cast<QKeyEvent*>(event)))) {
                break;
            }
            if (const std::optional<PopupRequest> request =
                    popupRequest(m_form, m_choices, row.field->name)) {
                openPopup(*request);
                return true;
            }
        }
    }
    return ManagedWindow::eventFilter(watched, event);
}

EntryPopupDialog* SettingDialog::popup() const {
    if (m_form.popup.windowName.empty()) {
        return nullptr;
    }
    return qobject_cast<EntryPopupDialog*>(m_editor.environment().window(m_form.popup.windowName));
}

void SettingDialog::openPopup(const PopupRequest& request) {
    EntryPopupDialog* entry = popup();
    if (entry == nullptr) {
        return;
    }
    m_editor.setPendingAction(request.pendingAction);
    m_editor.setDialogContinuation([this](int code, Answer) { popupClosed(code); });
    hideForMessage();
    entry->open(*this, request.entryText);
}

void SettingDialog::popupClosed(int pendingAction) {
    const EntryPopupDialog* entry = popup();
    std::optional<std::string> accepted;
    if (entry != nullptr && entry->accepted()) {
        accepted = entry->entryText();
    }
    const AfterPopup after = completePopup(m_form, m_choices, pendingAction, accepted);
    showChoices();
    if (after == AfterPopup::Close) {
        m_closeTimer.start();
    }
}

void SettingDialog::accept() {
    const SettingHandover setting = encodeSetting(m_form, m_choices);
    closeWithoutSetting();
    if (m_editor.editMode()) {
        m_editor.replaceline(setting);
    } else {
        m_editor.insertline(setting);
    }
}

void SettingDialog::reject() {
    closeWithoutSetting();
}

void SettingDialog::closeWithoutSetting() {
    // A dialog that closes is done: no later message brings it back.
    setReshowMark(false);
    hide();
}

void SettingDialog::closeEvent(QCloseEvent* event) {
    setReshowMark(false);
    ManagedWindow::closeEvent(event);
}

}  // namespace corlinth::gui
