#include "gui/app/ShippedDocuments.h"

#include <QtCore/qglobal.h>

// The resource's registration function is declared by this macro in the global namespace.
static void registerDocumentsResource() {
    Q_INIT_RESOURCE(documents);
}

namespace corlinth::gui {

void registerShippedDocuments() {
    static const bool registered = [] {
        registerDocumentsResource();
        return true;
    }();
    (void)registered;
}

}  // namespace corlinth::gui
