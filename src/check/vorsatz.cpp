/*
 * Tests the header code of a case against its type and year and adds at most one finding.
 * `ersterFehler` only decides, while `checkVorsatz` logs and records; as the first hit wins, the
 * order of the tests determines which id is reported.
 */
#include "check/vorsatz.h"

#include <cstdint>
#include <optional>

#include "kolt/protokoll.h"

namespace tamvorin {
namespace {

void protokolliere(const char* text) {
  // The logger may be null, in which case nothing is logged.
  if (getVorsatzLogger() != nullptr) {
    kolt::logger::Protokoll(getVorsatzLogger()).log("Plausi Jahressteuern", text);
  }
}

/// The result id of the first test that fails.
std::optional<std::int32_t> ersterFehler(const kolt::data::KoltSteuerFallBase& fall, int fallart,
                                         int jahr) {
  const int kennung = string2Int(fall.getVorsatzKennung());
  const bool einsOderVier = kennung == 1 || kennung == 4;

  if (fallart == 10 && jahr == 2002 && (kennung < 1 || kennung > 8)) {
    return 10065;
  }
  // For type 10, code 5 passes in 2002 but gives 10066 from 2003 on; before 2002 its code is not
  // tested.
  if (fallart == 10 && jahr >= 2003 && !einsOderVier) {
    return 10066;
  }
  if ((fallart == 20 || fallart == 21) && !einsOderVier) {
    return 10070;
  }
  if (fallart == 50 && kennung != 1) {
    return 10071;
  }
  if (fallart == 77 && kennung != 1) {
    return 10072;
  }
  // Reached only when the code is accepted, so a wrong code hides a lacking form.
  if (fallart == 10 && !fall.hasVordruck(VordruckId("ESt1A"), 0)) {
    return 4;
  }
  return std::nullopt;
}

}  // namespace

bool checkVorsatz(const kolt::data::KoltSteuerFallBase& fall, const Unterfallart& unterfallart,
                  const Veranlagungszeitraum& zeitraum, PruefErgebnis& ergebnis) {
  protokolliere("Begin checkVorsatz");
  const auto fehler = ersterFehler(fall, unterfallart.code, zeitraum.jahr);
  if (fehler) {
    ergebnis.addFehler(RegelId(0), PruefErgebnisId(*fehler), "");
  }
  protokolliere("Ende checkVorsatz");
  if (fehler) {
    protokolliere("Fehler im Vorsatz");
  }
  return !fehler;
}

kolt::logger::Logger* getVorsatzLogger() {
  return kolt::logger::Logger::getInstance("check.Vorsatz");
}

}  // namespace tamvorin
