/*
 * Implements decimal numbers without rounding loss in sums: a whole number of any size plus a
 * count of decimal places. Arithmetic and comparison bring both sides to the same number of
 * places, and rounding happens only in the output. A KoltNumber holds its value through a shared
 * pointer to const, so copies share it and each operation makes a new one.
 */
#include "kolt/kolt_number.h"

#include <algorithm>
#include <utility>

#include <boost/multiprecision/cpp_int.hpp>

#include "kolt/text.h"
#include "koltutil/zahlentext.h"

namespace {

using Ganzzahl = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                               boost::multiprecision::et_off>;

Ganzzahl zehnHoch(std::size_t exponent) {
  return pow(Ganzzahl(10), static_cast<unsigned>(exponent));
}

}  // namespace

/// The number `ziffern` / 10^`stellen`.
struct KoltNumber::Wert {
  // Carries the sign: -12,50 is stored as -1250 with 2 places.
  Ganzzahl ziffern;
  std::size_t stellen = 0;

  static Wert aus(const kolt::host::Zahlenanfang& zahl) {
    std::string text = std::string(zahl.vorkomma).append(zahl.nachkomma);
    // If there are only zeros, the search finds nothing and the whole text is erased, hence the
    // case for an empty text below. The places are counted from the original decimals, so 0,05 is
    // 5 with 2 places.
    text.erase(0, text.find_first_not_of('0'));  // Boost reads a leading zero as octal.
    const Ganzzahl betrag = text.empty() ? Ganzzahl(0) : Ganzzahl(text);
    return {zahl.negativ ? -betrag : betrag, zahl.nachkomma.size()};
  }

  // For 1,5 plus 0,25 the common count is 2, so 150 and 25 give 175, which is 1,75. A sign of -1
  // subtracts.
  Wert plus(const Wert& anderer, int vorzeichen) const {
    const std::size_t gemeinsam = std::max(stellen, anderer.stellen);
    return {ziffern * zehnHoch(gemeinsam - stellen) +
                vorzeichen * anderer.ziffern * zehnHoch(gemeinsam - anderer.stellen),
            gemeinsam};
  }

  // Because the places are aligned, 1,5 equals 1,50.
  int vergleiche(const Wert& anderer) const { return plus(anderer, -1).ziffern.sign(); }

  /// The digits of the absolute value at `neueStellen` places.
  Ganzzahl gerundeterBetrag(std::size_t neueStellen, RUNDUNG rundung) const {
    // For 2,345 at two places, 234500 is divided by 1000: 234 with a rest of 500. Twice the rest
    // reaches 1000, so commercial rounding gives 235.
    const Ganzzahl zaehler = abs(ziffern) * zehnHoch(neueStellen);
    const Ganzzahl nenner = zehnHoch(stellen);
    const Ganzzahl rest = zaehler % nenner;
    // The sign is already gone, so both modes round away from zero for negative numbers; any other
    // mode cuts off.
    const bool hinauf = (rundung == RUNDUNG::kaufmaennisch && rest * 2 >= nenner) ||
                        (rundung == RUNDUNG::aufrunden && rest != 0);
    return zaehler / nenner + (hinauf ? 1 : 0);
  }
};

KoltSafeInt& KoltSafeInt::operator=(const KoltSafeInt&) = default;

KoltNumber::KoltNumber(Wert wert) : wert_(std::make_shared<const Wert>(std::move(wert))) {}

KoltNumber::KoltNumber(const std::string& text)
    : KoltNumber(Wert::aus(kolt::host::liesZahlenanfang(text))) {}

// The count of places stays at its default of 0.
KoltNumber::KoltNumber(const KoltSafeInt& ganzeZahl) : KoltNumber(Wert{ganzeZahl.wert}) {}

KoltNumber KoltNumber::operator+(const KoltNumber& andere) const {
  return KoltNumber(wert_->plus(*andere.wert_, 1));
}

KoltNumber KoltNumber::operator-(const KoltNumber& andere) const {
  return KoltNumber(wert_->plus(*andere.wert_, -1));
}

bool KoltNumber::operator==(const KoltNumber& andere) const {
  return wert_->vergleiche(*andere.wert_) == 0;
}

bool KoltNumber::operator==(std::int32_t ganzeZahl) const {
  return wert_->vergleiche(Wert{ganzeZahl}) == 0;
}

bool KoltNumber::operator<(const KoltNumber& andere) const {
  return wert_->vergleiche(*andere.wert_) < 0;
}

bool KoltNumber::operator>(const KoltNumber& andere) const { return andere < *this; }

std::string KoltNumber::toString(int stellen, bool, RUNDUNG rundung) const {
  // A negative count of places is treated as 0.
  const auto nachkomma = static_cast<std::uint32_t>(std::max(stellen, 0));
  const Ganzzahl betrag = wert_->gerundeterBetrag(nachkomma, rundung);
  // One digit more than the decimals is requested, so that one stands before the comma: 005
  // becomes 0,05.
  std::string text = formatNumeric(betrag.str(), nachkomma + 1);
  if (nachkomma > 0) {
    text.insert(text.size() - nachkomma, 1, ',');
  }
  // A number that rounds to zero loses its minus: -0,004 at two places gives 0,00 with commercial
  // rounding.
  return wert_->ziffern < 0 && betrag != 0 ? '-' + text : text;
}
