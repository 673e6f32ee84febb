#include "core/app/ProductRegistry.h"
#include "gui/app/Shell.h"
#include "gui/app/ShellEditorEnvironment.h"
#include "gui/app/TextEditorMain.h"
#include "gui/app/WindowFactory.h"
#include "gui/products/common/FormWindows.h"
#include "gui/midi/TransportForm.h"
#include "gui/products/routing/RouteSettingDialog.h"
#include "gui/products/routing/RoutingWindow.h"
#include "gui/products/rule/RuleWindows.h"
#include "gui/products/velocity/CurveDialog.h"
#include "gui/products/velocity/UserCurveDialog.h"
#include "gui/products/velocity/VelocityWindow.h"

namespace corlinth::gui {
namespace {

// A structured editor (TForm2, TForm5) sees the program through the shell; closing it ends
// the program.
template <class Window>
void registerStructuredEditor(WindowFactory& factory) {
    factory.registerMainWindow(Window::windowName,
                               [](Shell& shell, const ProductRecord& record) -> ProductMainWindow* {
                                   auto* window = new Window(shell.editorEnvironment(), record);
                                   QObject::connect(window, &StructuredEditorWindow::editorClosed,
                                                    &shell, &Shell::endProgram);
                                   return window;
                               });
}

template <class Dialog>
void registerDialog(WindowFactory& factory) {
    factory.registerWindow(
        Dialog::windowName,
        [](Shell& shell, const ProductRecord&, std::string_view name) -> QWidget* {
            return new Dialog(shell, name);
        });
}

}  // namespace

// One registration per window class, keyed by the window names of the product table. Names
// without one get a plain window of that name.
void registerProductWindows(WindowFactory& factory) {
    factory.registerWindow(windows::transport,
                           [](Shell& shell, const ProductRecord& product, std::string_view) {
                               return new TransportForm(shell, product);
                           });
    for (const ProductRecord& product : allProducts()) {
        if (product.editorKind == EditorKind::Text) {
            factory.registerMainWindow(product.mainWindow,
                                       [](Shell& shell, const ProductRecord& record) {
                                           return new TextEditorMain(shell, record);
                                       });
        }
    }

    // The rule units' setting dialog and System Exclusive entry.
    registerRuleWindows(factory);

    // The routing unit and the velocity curve unit.
    registerStructuredEditor<RoutingWindow>(factory);
    registerDialog<RouteSettingDialog>(factory);
    registerStructuredEditor<VelocityWindow>(factory);
    registerDialog<UserCurveDialog>(factory);
    registerDialog<CurveDialog>(factory);

    // The footswitch, controller and relay units' dialogs and entry popups are described by
    // their catalogues.
    for (const char* product :
         {"Pirrow", "Strayne", "Kelto", "Gavrel", "Hennic", "Tessol", "Brannic"}) {
        registerFormWindows(factory, product);
    }
}

}  // namespace corlinth::gui
