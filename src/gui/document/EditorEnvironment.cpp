/*
 * Answers free-space queries through the query set by setFreeSpaceQuery, or the platform's when
 * none is set.
 */
#include "gui/document/EditorEnvironment.h"

#include "platform/FileService.h"

namespace corlinth::gui {

std::uint64_t EditorEnvironment::freeSpace(const std::string& path) const {
    return m_freeSpace ? m_freeSpace(path) : platform::freeSpace(path);
}

}  // namespace corlinth::gui
