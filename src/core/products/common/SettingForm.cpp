/*
 * Implements the lookups on a dialog's choices and the thin wrappers through which the windows run
 * a SettingForm's rules. defaultChoices builds the starting choices from the field table and the
 * form's `kept` list. Each wrapper calls one of the form's optional rule functions, or gives a
 * neutral result when that rule is unset, so a form sets only the rules it uses.
 */
#include "core/products/common/SettingForm.h"

#include <stdexcept>

namespace corlinth {

FieldChoice& FormChoices::at(std::string_view name) {
    const auto found = fields.find(name);
    if (found == fields.end()) {
        // A missing field is a programming error, so the lookup throws instead of inserting an
        // entry as operator[] would.
        throw std::out_of_range("no field " + std::string(name));
    }
    return found->second;
}

const FieldChoice& FormChoices::at(std::string_view name) const {
    // This reuses the non-const lookup, which only finds an entry and changes nothing, so the
    // const_cast alters no state.
    return const_cast<FormChoices&>(*this).at(name);
}

int FormChoices::keptValue(std::string_view name) const {
    const auto found = kept.find(name);
    if (found == kept.end()) {
        throw std::out_of_range("nothing kept as " + std::string(name));
    }
    return found->second;
}

void FormChoices::keep(std::string_view name, int value) {
    const auto found = kept.find(name);
    // Only names that the form declared in `kept` can be changed; keep never adds an entry.
    if (found == kept.end()) {
        throw std::out_of_range("nothing kept as " + std::string(name));
    }
    found->second = value;
}

const FormField* SettingForm::field(std::string_view name) const {
    for (const FormField& f : fields) {
        // The first field with this name wins, and the result is nullptr when no field has it.
        if (f.name == name) {
            return &f;
        }
    }
    return nullptr;
}

FormField listField(std::string name, std::string caption, std::vector<std::string> items,
                    int defaultItem) {
    FormField field;
    field.name = std::move(name);
    field.caption = std::move(caption);
    field.items = std::move(items);
    field.defaultItem = defaultItem;
    return field;
}

std::vector<std::string> fieldNames(const SettingForm& form) {
    std::vector<std::string> names;
    for (const FormField& f : form.fields) {
        names.push_back(f.name);
    }
    return names;
}

FormChoices defaultChoices(const SettingForm& form) {
    FormChoices choices;
    for (const FormField& f : form.fields) {
        // Fixed lines and buttons hold no value, so they get no choice, and at() on their names
        // throws.
        if (f.kind == FieldKind::Lines || f.kind == FieldKind::Button) {
            continue;
        }
        FieldChoice choice;
        choice.item = f.defaultItem;
        if (f.kind == FieldKind::MultiSelect) {
            // One unselected flag per item, so a program grid's flags line up with its items.
            choice.selected.assign(f.items.size(), false);
        }
        choices.fields.emplace(f.name, std::move(choice));
    }
    for (const auto& [name, value] : form.kept) {
        // emplace keeps the first value when a name is listed twice.
        choices.kept.emplace(name, value);
    }
    return choices;
}

std::vector<bool> visibleFields(const SettingForm& form, const FormChoices& choices) {
    if (form.visibility) {
        return form.visibility(choices);
    }
    // Without a rule every field is shown, with one flag per field, as a rule would give.
    return std::vector<bool>(form.fields.size(), true);
}

void applyChange(const SettingForm& form, FormChoices& choices, std::string_view changedField) {
    if (form.changed) {
        form.changed(choices, changedField);
    }
}

SettingHandover encodeSetting(const SettingForm& form, const FormChoices& choices) {
    return form.encode ? form.encode(choices) : SettingHandover{};
}

void decodeSetting(const SettingForm& form, const ParsedSetting& setting, FormChoices& choices) {
    if (form.decode) {
        form.decode(setting, choices);
    }
}

std::optional<PopupRequest> popupRequest(const SettingForm& form, const FormChoices& choices,
                                         std::string_view event) {
    return form.opensPopup ? form.opensPopup(choices, event) : std::nullopt;
}

AfterPopup completePopup(const SettingForm& form, FormChoices& choices, int pendingAction,
                         const std::optional<std::string>& entry) {
    return form.popupClosed ? form.popupClosed(choices, pendingAction, entry) : AfterPopup::Stay;
}

std::vector<std::string> fieldItems(const SettingForm& form, const FormChoices& choices,
                                    const FormField& field) {
    return form.shownItems ? form.shownItems(choices, field) : field.items;
}

void applyReset(const SettingForm& form, FormChoices& choices) {
    if (form.reset.apply) {
        form.reset.apply(choices);
    }
}

}  // namespace corlinth
