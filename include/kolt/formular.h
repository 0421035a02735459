#pragma once

#include <cstdint>
#include <string>

#include "kolt/unterfallart.h"
#include "kolt/veranlagungszeitraum.h"

namespace kolt::common {

/// A form of one period and case type (libkoltbasis).
class Formular {
 public:
  /// An empty form.
  Formular();
  Formular(Veranlagungszeitraum zeitraum, Unterfallart unterfallart, std::string vordruckName,
           std::uint32_t sortId, std::uint32_t wert1, std::uint32_t wert2);
  Formular(const Formular&);
  Formular& operator=(const Formular&);
  virtual ~Formular();

  /// The order in which the host lists forms.
  virtual bool operator<(const Formular& anderes) const;

  std::uint32_t getSortId() const;
  const std::string& getVordruckName() const;

  Veranlagungszeitraum zeitraum;
  Unterfallart unterfallart{0};
  std::string vordruckName;
  std::uint32_t sortId = 0;
  std::uint32_t wert1 = 0;
  std::uint32_t wert2 = 0;
  bool leer = true;
};

}  // namespace kolt::common
