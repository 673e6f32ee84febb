#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/document/VersionOneImport.h"

namespace corlinth {

class RelayCatalogue;

// The single-contact unit's part of the version 1 import. A file holds, after the clear-all
// event, up to ten Note and Control Change settings at positions 10 down to 1, then
// optionally the one Program Change setting, then System Exclusive settings with their
// trigger messages; the deltas between the events count the positions. The settings are
// written in the layouts of today's dialogs, so each can be edited afterwards, with the
// comments the first version's import wrote.
class TessolVersionOne : public VersionOneProduct {
  public:
    explicit TessolVersionOne(const RelayCatalogue& catalogue) : m_catalogue(catalogue) {}

    std::string_view invalidFileText() const override;
    std::optional<std::vector<ImportedSetting>> importSettings(
        VersionOneImage& image) const override;

  private:
    const RelayCatalogue& m_catalogue;
};

}  // namespace corlinth
