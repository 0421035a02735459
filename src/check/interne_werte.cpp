/*
 * Writes header data back into the case as internal field values. Most of them go through
 * `setzeFeldWert`, which is not handed `fall`; `setzeJaNein` alone writes to the case object
 * directly.
 */
#include "check/interne_werte.h"

#include <string_view>

#include "runtime/feldzugriff.h"

namespace tamvorin {
namespace {

constexpr std::size_t freitextStueck = 999;

void setzeJaNein(kolt::data::KoltErklSteuerFall& fall) {
  if (fall.getAngabe6() != 1 || fall.getAngabe7() != "2") {
    return;
  }
  // The comparison is exact: "Ja" or an empty answer leaves the field untouched.
  const std::string& antwort = fall.getAngabe10();
  if (antwort == "ja" || antwort == "nein") {
    // Row 0 and running number 0, unlike the other internal values.
    fall.setFeldWert(FeldSchluessel(0, "0100076", 0, 0), antwort == "ja" ? "1" : "2", 1);
  }
}

}  // namespace

void setzeInterneWerte(kolt::data::KoltSteuerFallBase& fall, const Veranlagungszeitraum& zeitraum,
                       const DBEndsV& kopf, const SteuerIdSatz& steuerIdSatz,
                       const std::string& angabe11) {
  const auto setze = [&](const char* formular, const char* feld, const std::string& wert) {
    setzeFeldWert(steuerIdSatz.zeichen(), zeitraum.text, feld, "01", "00001", formular, "C", wert);
  };
  const auto setzeStueck = [&](const char* feld, const std::string& text, std::size_t ab = 0,
                               std::size_t laenge = std::string::npos) {
    // Skips empty pieces and keeps `substr` from throwing when `ab` lies beyond the end.
    if (text.size() > ab) {
      setze("ESt1A", feld, text.substr(ab, laenge));
    }
  };

  setze("ESt1A", "0100070", angabe11);

  auto& erklaerung = dynamic_cast<kolt::data::KoltErklSteuerFall&>(fall);
  // Taken from the case and not from `kopf`, whose fields cut long texts.
  setzeStueck("0100071", erklaerung.getAngabe8());
  setzeStueck("0100072", erklaerung.getAngabe9());

  const std::string freitext = erklaerung.getFreitext();
  setzeStueck("0100073", freitext, 0, freitextStueck);
  setzeStueck("0100074", freitext, freitextStueck, freitextStueck);
  // Has no upper limit: of 2500 characters, two pieces take 999 each and this one the remaining
  // 502.
  setzeStueck("0100075", freitext, 2 * freitextStueck);

  setzeJaNein(erklaerung);

  if (std::string_view(kopf.fallKennung) == "S" && zeitraum.jahr >= 1999 && zeitraum.jahr <= 2010) {
    setze("USt2A", "3000301", formatiereSteuernummer(steuerIdSatz.steuernummer));
  }
}

}  // namespace tamvorin
