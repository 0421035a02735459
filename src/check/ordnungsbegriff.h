#pragma once

#include "kolt/ordnungs_begriff.h"

namespace tamvorin {

class KoltOrdnungsBegriffUst : public KoltOrdnungsBegriff {
 public:
  /// Replaces the tax number of the case with: its year, the key of the name in field 3000901, two
  /// digits from field 3001201, and `angabe11`. A digit that the field lacks is drawn with `rand`.
  void erzeugeOrdnungsBegriff(kolt::data::KoltSteuerFallBase& fall, const std::string& angabe11,
                              const Unterfallart& unterfallart,
                              const Veranlagungszeitraum& zeitraum) override;
};

}  // namespace tamvorin
