/*
 * Builds the example documents of a text product by driving the editor's own code. DialogChoices
 * applies each choice through the form's change rules and refuses controls that the form does not
 * show at that moment. TextExample keeps one FormChoices per dialog window, so a later setting
 * from the same window starts from the choices of the earlier one. A setting is encoded from the
 * final choices and inserted at the end of the text by the editor's insertion plan, while intro
 * and note add brace-wrapped comment lines above or below. Any mismatch between the example and
 * what the forms allow throws through fail.
 */
#include "TextExample.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "core/app/FixedTexts.h"
#include "core/document/EditorOperations.h"
#include "core/document/EditorProfile.h"
#include "core/document/RtfWriter.h"
#include "core/products/TextCatalogue.h"

namespace corlinth::documents {
namespace {

// The examples are shipped as Windows mode writes them; the installer rewrites the click hints
// for Mac mode.
constexpr PlatformMode kShippedMode = PlatformMode::Windows;

// A single run, not bold.
RichLine plain(std::string text) {
    RichLine line;
    line.append(text, false);
    return line;
}

std::string braced(std::string_view text) {
    return "{ " + std::string(text) + " }";
}

// The number a list item begins with, when it begins with one followed by its end or a blank.
bool leadingNumberIs(std::string_view item, int number) {
    int value = 0;
    // For "7 - Main volume" and 7, parsing stops at the blank and the test holds. "70" fails on
    // its value, "7a" fails because the character after the digits is neither the end nor a blank,
    // and "None" gives an error and so false.
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
    if (error != std::errc() || end == item.data()) {
        return false;
    }
    return value == number && (end == item.data() + item.size() || *end == ' ');
}

}  // namespace

void fail(const std::string& what) {
    throw std::runtime_error(what);
}

DialogChoices& DialogChoices::choose(std::string_view field, std::string_view item) {
    // The field is looked up first, so an unknown field is reported as such rather than as a
    // missing item.
    const FormField* described = m_form.field(field);
    if (described == nullptr) {
        fail(m_form.windowName + " has no field " + std::string(field));
    }
    // The first item with exactly this text wins; the index is its position in the form's full
    // item list.
    for (std::size_t i = 0; i < described->items.size(); ++i) {
        if (described->items[i] == item) {
            chooseItem(field, static_cast<int>(i));
            return *this;
        }
    }
    // fail never returns, so control cannot fall off the end of this function.
    fail(m_form.windowName + "." + std::string(field) + " has no item \"" + std::string(item) +
         "\"");
}

DialogChoices& DialogChoices::chooseNumber(std::string_view field, int number) {
    const FormField* described = m_form.field(field);
    if (described == nullptr) {
        fail(m_form.windowName + " has no field " + std::string(field));
    }
    // Items without a leading number, such as "None", never match and are passed over.
    for (std::size_t i = 0; i < described->items.size(); ++i) {
        if (leadingNumberIs(described->items[i], number)) {
            chooseItem(field, static_cast<int>(i));
            return *this;
        }
    }
    fail(m_form.windowName + "." + std::string(field) + " has no item " + std::to_string(number));
}

const FormField& DialogChoices::shownField(std::string_view field, FieldKind kind) const {
    // Visibility is worked out from the current choices on each call and is indexed in parallel
    // with m_form.fields, so a field hidden by an earlier choice is refused even though it exists.
    const std::vector<bool> visible = visibleFields(m_form, m_choices);
    for (std::size_t i = 0; i < m_form.fields.size(); ++i) {
        if (m_form.fields[i].name != field) {
            continue;
        }
        // The kind is checked before visibility, so a wrong control kind is reported even where
        // the field is hidden.
        if (m_form.fields[i].kind != kind) {
            fail(m_form.windowName + "." + std::string(field) + " is another kind of control");
        }
        if (!visible[i]) {
            fail(m_form.windowName + "." + std::string(field) + " is not shown at this point");
        }
        return m_form.fields[i];
    }
    fail(m_form.windowName + " has no field " + std::string(field));
}

void DialogChoices::changed(std::string_view field) {
    // The change rules run first so that dependent fields follow. A change that asks for an entry
    // popup cannot be carried on by the generator, so it stops it.
    applyChange(m_form, m_choices, field);
    if (popupRequest(m_form, m_choices, field)) {
        fail(m_form.windowName + "." + std::string(field) + " opens an entry popup");
    }
}

void DialogChoices::chooseItem(std::string_view field, int item) {
    // Called only for its checks; the returned field is not used.
    shownField(field, FieldKind::List);
    m_choices.setItem(field, item);
    changed(field);
}

DialogChoices& DialogChoices::press(std::string_view field) {
    shownField(field, FieldKind::Button);
    changed(field);
    return *this;
}

DialogChoices& DialogChoices::click(std::string_view field,
                                    std::initializer_list<std::string_view> items) {
    const FormField& described = shownField(field, FieldKind::MultiSelect);
    for (std::string_view item : items) {
        // The shown items are recomputed for every click, because a click's change can alter what
        // the grid shows; the index found is into this shown list.
        const std::vector<std::string> shown = fieldItems(m_form, m_choices, described);
        const auto found = std::find(shown.begin(), shown.end(), item);
        if (found == shown.end()) {
            fail(m_form.windowName + "." + std::string(field) + " shows no item \"" +
                 std::string(item) + "\"");
        }
        std::vector<bool>& selected = m_choices.at(field).selected;
        // resize keeps the existing selections and fills new slots with false, so the vector
        // always covers every shown item.
        selected.resize(shown.size(), false);
        const auto index = static_cast<std::size_t>(found - shown.begin());
        selected[index] = !selected[index];
        changed(field);
    }
    return *this;
}

TextExample::TextExample(std::string_view product)
    : m_product(product), m_catalogue(textCatalogue(product)) {
    const EditorProfile* profile = editorProfile(product);
    // Both an editor profile and a text catalogue are needed for an example.
    if (profile == nullptr || m_catalogue == nullptr) {
        fail("no text editor for " + m_product);
    }
    // The new document as the editor makes it in the shipped mode, with that mode's edit-hint
    // suffix.
    m_document =
        RichDocument::fromPlainLines(initialDocumentLines(*profile, editHintSuffix(kShippedMode)));
    // When the profile has an opening message line, the first run of the first line is made bold.
    if (!profile->initialMessageLine.empty()) {
        m_document.lines[0].runs[0].bold = true;
    }
}

TextExample& TextExample::intro(std::initializer_list<std::string_view> lines) {
    // The block is built first and then inserted at the front in one go, so its lines keep their
    // order.
    std::vector<RichLine> block;
    for (std::string_view line : lines) {
        block.push_back(plain(braced(line)));
    }
    // An empty new document (Gavrel, Hennic) is one empty line: the comments go above it.
    const bool emptyDocument = m_document.lines.size() == 1 && m_document.lines[0].text().empty();
    // A blank separator is added only when something stands below the comments.
    if (!emptyDocument) {
        block.push_back(RichLine{});
    }
    m_document.lines.insert(m_document.lines.begin(), block.begin(), block.end());
    return *this;
}

TextExample& TextExample::note(std::initializer_list<std::string_view> lines) {
    // The text ends in a line break, so its last line is empty; it becomes the blank line
    // above the comments.
    if (!m_document.lines.back().text().empty()) {
        m_document.lines.push_back(RichLine{});
    }
    for (std::string_view line : lines) {
        m_document.lines.push_back(plain(braced(line)));
    }
    // The trailing empty line keeps the text ending in a line break, so the next note or insert
    // starts on a fresh line.
    m_document.lines.push_back(RichLine{});
    return *this;
}

TextExample& TextExample::setting(std::string_view role,
                                  const std::function<void(DialogChoices&)>& compose) {
    // For role "NoteOn" the window is "T" + product + "NoteOn".
    const std::string window = "T" + m_product + std::string(role);
    const SettingForm* form = m_catalogue->settingForm(window);
    if (form == nullptr) {
        fail("no dialog " + window);
    }
    auto kept = m_dialogs.find(window);
    // The first use seeds the window's default choices. Later uses reuse the stored choices, which
    // DialogChoices then edits in place through its reference.
    if (kept == m_dialogs.end()) {
        kept = m_dialogs.emplace(window, defaultChoices(*form)).first;
    }
    // The check is made before compose runs, because a form that asks for a popup as it is
    // activated cannot be driven here.
    if (popupRequest(*form, kept->second, kFormActivated)) {
        fail(window + " opens its entry popup as it is shown");
    }
    DialogChoices dialog(*form, kept->second);
    compose(dialog);
    // The setting is encoded from the choices as compose left them.
    return insert(encodeSetting(*form, kept->second));
}

TextExample& TextExample::insert(const SettingHandover& setting) {
    // The caret stands at the end of the text, as after typing or inserting there.
    const std::vector<std::string> lines = m_document.plainLines();
    // The caret is placed on the last line's index, which assumes the document has at least one
    // line.
    const EditPlan plan =
        planInsert(lines, lines.size() - 1, setting, editHintSuffix(kShippedMode));
    applyEdits(m_document.lines, plan.edits);
    return *this;
}

std::string TextExample::rtf() const {
    // The font is the one the editor uses in the shipped mode.
    const FontSpec font = editorFont(kShippedMode);
    return writeRtf(m_document, font.family, font.pointSize);
}

}  // namespace corlinth::documents
