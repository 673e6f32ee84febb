#pragma once

#include <cstddef>
#include <optional>

namespace corlinth {

// How a structured editor's steps are paced: one step per tick, 20 ms apart, and from
// `fastFromStep` on (the step itself still 20 ms after the one before) every 5 ms.
struct StructuredProfile {
    std::optional<std::size_t> fastFromStep;
};
// Daskin: the header and the ten routing slots.
inline constexpr StructuredProfile daskinProfile{};
// Ombrel: from the first user-curve point on, the timer runs every 5 ms.
inline constexpr StructuredProfile ombrelProfile{19};

}  // namespace corlinth
