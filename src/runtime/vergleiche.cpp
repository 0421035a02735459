#include "runtime/vergleiche.h"

#include <algorithm>
#include <type_traits>

namespace tamvorin {
namespace {

template <class Zahl>
bool innerhalb(const Zahl& a, const Zahl& b, const std::type_identity_t<Zahl>& toleranz) {
  if constexpr (std::is_integral_v<Zahl>) {
    // The bounds could overflow; the unsigned distance cannot.
    using Abstand = std::make_unsigned_t<Zahl>;
    return static_cast<Abstand>(std::max(a, b)) - static_cast<Abstand>(std::min(a, b)) <
           static_cast<Abstand>(toleranz);
  } else {
    const bool ueberUntergrenze = b - toleranz < a;
    const bool unterObergrenze = b + toleranz > a;
    return ueberUntergrenze && unterObergrenze;
  }
}

}  // namespace

bool istGleich(double a, double b) { return innerhalb(a, b, 0.001); }
bool istGleichDouble(double a, double b) { return istGleich(a, b); }
bool istGleichToleranz201(double a, double b) { return innerhalb(a, b, 2.01); }
bool istGleichToleranz501(double a, double b) { return innerhalb(a, b, 5.01); }

bool istGleichToleranz3(std::int64_t a, std::int64_t b) { return innerhalb(a, b, 3); }
bool istGleichToleranz6(std::int64_t a, std::int64_t b) { return innerhalb(a, b, 6); }

bool istGleichBetrag(KoltNumber& a, const KoltNumber& b) {
  const KoltNumber toleranz("0,02");
  a = KoltNumber(a.toString(2, false, KoltNumber::RUNDUNG::kaufmaennisch));
  return innerhalb(a, b, toleranz);
}

bool istGleichGerundet(const KoltNumber& a, const KoltNumber& b) {
  const KoltNumber aufgerundet(a.toString(0, true, KoltNumber::RUNDUNG::aufrunden));
  const KoltNumber abgerundet(a.toString(0, true, KoltNumber::RUNDUNG::abrunden));
  return aufgerundet == b || abgerundet == b;
}

bool istGleichZahl(const KoltNumber& a, const KoltNumber& b) {
  return innerhalb(a, b, KoltNumber(KoltSafeInt(6)));
}

}  // namespace tamvorin
