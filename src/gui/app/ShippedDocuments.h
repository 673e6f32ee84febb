#pragma once

namespace corlinth::gui {

// Makes the example and help documents the program carries readable under ":/documents", by
// their resource names. They are written by the build into a library of their own, which the
// linker would leave out without this call; calling it more than once does no harm.
void registerShippedDocuments();

}  // namespace corlinth::gui
