// The series rule: the ticked pair decides, the height stands in for nothing ticked.
#include "record/series.h"

namespace record {

std::vector<Quantity> SeriesOf(const std::array<std::int16_t, 6>& ticked) {
  for (std::size_t pair = 0; pair < ticked.size(); pair += 2) {
    std::vector<Quantity> series;
    for (std::size_t box = pair; box < pair + 2; ++box) {
      if (ticked[box] == 1) series.push_back(static_cast<Quantity>(box));
    }
    if (!series.empty()) return series;
  }
  return {Quantity::H};
}

}  // namespace record
