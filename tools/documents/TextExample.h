#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "core/document/RichText.h"
#include "core/document/SettingHandover.h"
#include "core/products/common/SettingForm.h"

namespace corlinth {
class TextCatalogue;
}

namespace corlinth::documents {

// A setting dialog as a user works it: every choice goes through the dialog's own rules, and a
// choice of a control the dialog does not show at that moment is a mistake in the example.
class DialogChoices {
  public:
    DialogChoices(const SettingForm& form, FormChoices& choices)
        : m_form(form), m_choices(choices) {}

    // The list item whose text is `item`, exactly as the list shows it.
    DialogChoices& choose(std::string_view field, std::string_view item);
    // The list item that begins with the number `number` ("60  - middle C", "7 - Main volume",
    // "16"); lists that start with "None" or "none" are looked through the same way.
    DialogChoices& chooseNumber(std::string_view field, int number);
    // A push button of the dialog pressed once.
    DialogChoices& press(std::string_view field);
    // The items of a multi-select (the program grid), by the texts it shows, clicked one after
    // the other: each click turns the item's selection over.
    DialogChoices& click(std::string_view field, std::initializer_list<std::string_view> items);

    const FormChoices& choices() const { return m_choices; }

  private:
    void chooseItem(std::string_view field, int item);
    const FormField& shownField(std::string_view field, FieldKind kind) const;
    void changed(std::string_view field);

    const SettingForm& m_form;
    FormChoices& m_choices;
};

// A settings document of a text product written the way the editor writes it: the product's
// new document, settings inserted by the editor's own insertion at the end of the text, free
// comment lines typed between them, and the RTF the editor saves in Windows mode.
class TextExample {
  public:
    explicit TextExample(std::string_view product);

    // Free comment lines typed at the very top, above the new document's lines, followed by a
    // blank line. Each line is written as "{ " + line + " }".
    TextExample& intro(std::initializer_list<std::string_view> lines);
    // Free comment lines typed at the end of the text, after a blank line.
    TextExample& note(std::initializer_list<std::string_view> lines);

    // A setting composed in the dialog of this window role ("NoteOn" opens "TPirrowNoteOn").
    // The dialog keeps its choices from its previous use in this document, as the program's
    // dialogs do, so `compose` names only what differs.
    TextExample& setting(std::string_view role, const std::function<void(DialogChoices&)>& compose);
    // A setting a dialog of its own has handed over (the rule units' setting dialog).
    TextExample& insert(const SettingHandover& setting);

    const RichDocument& document() const { return m_document; }
    std::string rtf() const;

  private:
    std::string m_product;
    const TextCatalogue* m_catalogue;
    RichDocument m_document;
    std::map<std::string, FormChoices, std::less<>> m_dialogs;
};

// Stops the generator with a message: an example that cannot be written as described must not
// be shipped in some other form.
[[noreturn]] void fail(const std::string& what);

}  // namespace corlinth::documents
