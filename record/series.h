// Which quantities the record shows, from the ticked check boxes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "record/quantities.h"

namespace record {

// Check(0..5)'s values (1 ticked). The ticked boxes of the first pair with a tick: one series, or two where
// both boxes of the pair are ticked; with nothing ticked, the height H.
[[nodiscard]] std::vector<Quantity> SeriesOf(const std::array<std::int16_t, 6>& ticked);

}  // namespace record
