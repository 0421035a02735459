#pragma once

#include <functional>
#include <type_traits>

#include "runtime/feldzugriff.h"
#include "support/pruefung.h"

namespace test {

/// The arguments that the runtime's operations share.
inline constexpr const char* satz = nullptr;
inline const std::string zr = "2010";
inline const std::string z1 = "01";
inline const std::string z2 = "02";
inline const std::string lfd = "00001";

/// A check that has been published to the runtime, as the driver would do it.
struct LaufendePruefung : Pruefung {
  explicit LaufendePruefung(const Werte& werte, int jahr = 2010) : Pruefung(jahr, werte) {
    tamvorin::aktuellerSteuerfall = &fall;
    tamvorin::aktuellesPruefErgebnis = this;
  }

  /// Holds the answer of a call, and what the host saw of it, against what is expected.
  template <class Antwort>
  testing::AssertionResult ergibt(const Antwort& antwort,
                                  const std::type_identity_t<Antwort>& erwartet,
                                  const std::string& erwarteterVerlauf) {
    const std::string gesehen = verlauf();
    return testing::AssertionResult(antwort == erwartet && gesehen == erwarteterVerlauf)
           << "it answered " << testing::PrintToString(antwort) << " after: " << gesehen;
  }
};

}  // namespace test
