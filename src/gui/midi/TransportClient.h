#pragma once

#include <optional>
#include <vector>

#include "core/document/Bytes.h"
#include "core/midi/TransmissionEngine.h"

namespace corlinth::gui {

// What the transmission window needs of a structured editor (Daskin's TForm2 and Ombrel's
// TForm5). The object that is the product's ProductMainWindow implements this as well; the
// transmission window finds it by a cast of Shell::mainWindow().
//
// The editor's "Program" locks its window (comments read-only, controls and menus disabled),
// then shows the window named "TTransportForm" centred over itself and in front. The
// transmission window takes the steps at every press that starts a pass, so that the pass
// sends the document as it stands, and calls transportClosed() when it closes.
class TransportClient {
  public:
    virtual ~TransportClient() = default;

    // The messages of one pass in sending order, nothing for a step that sends nothing, each
    // message as the port receives it (RouteDocument::sendingSteps,
    // VelocityDocument::sendingSteps).
    virtual std::vector<std::optional<Bytes>> sendingSteps() const = 0;
    // How the steps are paced: daskinProfile or ombrelProfile.
    virtual StructuredProfile sendingProfile() const = 0;

    // A warning is about to be shown over the transmission window: no question of the
    // editor's may still be waiting for its answer.
    virtual void clearPendingAction() = 0;
    // A pass has ended: the comments editor's caret goes to the end of its text.
    virtual void transportCaretToEnd() = 0;
    // The transmission window has closed: unlock the window, caret to the end of the comments.
    virtual void transportClosed() = 0;
};

}  // namespace corlinth::gui
