/*
 * Looks up a product's text catalogue by asking each product family's lookup in turn and returning
 * the first non-null answer, so a name that no family claims yields nullptr.
 */
#include "core/products/TextCatalogue.h"

#include "core/products/controller/ControllerCatalogue.h"
#include "core/products/footswitch/FootswitchCatalogue.h"
#include "core/products/relay/RelayCatalogue.h"
#include "core/products/rule/RuleCatalogue.h"

namespace corlinth {

const TextCatalogue* textCatalogue(std::string_view productName) {
    // Each product family adds its products here as its catalogue is built.
    if (const TextCatalogue* footswitch = footswitchCatalogue(productName)) {
        return footswitch;
    }
    if (const TextCatalogue* rule = ruleCatalogue(productName)) {
        return rule;
    }
    if (const TextCatalogue* controller = controllerCatalogue(productName)) {
        return controller;
    }
    if (const TextCatalogue* relay = relayCatalogue(productName)) {
        return relay;
    }
    // Callers must handle this for names outside every family.
    return nullptr;
}

}  // namespace corlinth
