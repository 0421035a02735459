#pragma once

#include <string>

#include "kolt/steuer_fall.h"

/// Gives a case that has no tax number yet a substitute one.
class KoltOrdnungsBegriff {
 public:
  virtual ~KoltOrdnungsBegriff() = 0;

  virtual void erzeugeOrdnungsBegriff(kolt::data::KoltSteuerFallBase& fall,
                                      const std::string& angabe11, const Unterfallart& unterfallart,
                                      const Veranlagungszeitraum& zeitraum) = 0;
};

inline KoltOrdnungsBegriff::~KoltOrdnungsBegriff() = default;
