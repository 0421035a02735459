/*
 * Copies data of a case into fixed-size character records and formats a tax number for display.
 * Both points in time go through `fuelleZeitpunkt`, which writes zeros where the case has none.
 * The getters are called in a set sequence that differs from the layout of the record, so the two
 * orders must not be aligned.
 */
#include "check/fallsaetze.h"

#include <array>
#include <span>

namespace tamvorin {
namespace {

using kolt::data::KoltSteuerFallBase;

void fuelleZeitpunkt(const KoltSteuerFallBase& fall,
                     bool (KoltSteuerFallBase::*getZeitpunkt)(KoltDate**) const,
                     std::span<char> datum, std::span<char> uhrzeit) {
  KoltDate* geliefert = nullptr;
  if ((fall.*getZeitpunkt)(&geliefert)) {
    // Takes ownership of the object that the getter handed out, so it is deleted even if
    // formatting throws.
    const std::unique_ptr<KoltDate> zeitpunkt(geliefert);
    fuelle(datum, zeitpunkt->getFormatted("%Y%m%d"));
    fuelle(uhrzeit, zeitpunkt->getFormatted("%H%M%S"));
  } else {
    // Eight and six zeros, as long as a real date and time, leave the last byte of the nine- and
    // seven-byte fields for the NUL.
    fuelle(datum, "00000000");
    fuelle(uhrzeit, "000000");
  }
}

}  // namespace

// In the order in which the host is used to being asked, not in that of the record.
void fuelleDBEndsV(const KoltSteuerFallBase& fall, DBEndsV* satz) {
  const DatenLieferant lieferant = fall.getDatenLieferant();
  fuelle(satz->lieferant1, lieferant.text1);
  fuelle(satz->lieferant2, lieferant.text2);
  fuelle(satz->lieferant3, lieferant.text3);
  fuelle(satz->lieferant4, lieferant.text4);
  fuelle(satz->angabe9, fall.getAngabe9());
  fuelle(satz->angabe8, fall.getAngabe8());
  fuelle(satz->angabe3, fall.getAngabe3());
  fuelleZeitpunkt(fall, &KoltSteuerFallBase::getZeitpunkt1, satz->datum1, satz->uhrzeit1);
  fuelle(satz->jahr, long2String(fall.getJahr()));
  fuelle(satz->angabe2, fall.getAngabe2());
  fuelle(satz->freitext, fall.getFreitext());
  fuelle(satz->fallKennung, fall.getFallKennung());
  fuelle(satz->angabe4, fall.getAngabe4());
  fuelleOhneEnde(satz->angabe5, fall.getAngabe5());
  fuelle(satz->steuernummer, fall.steuerFallId.steuerId.steuernummer);
  fuelle(satz->kennung2, fall.steuerFallId.steuerId.kennung2);
  fuelle(satz->kennung3, fall.steuerFallId.steuerId.kennung3);
  fuelle(satz->angabe11, fall.getAngabe11());
  fuelle(satz->angabe1, fall.getAngabe1());
  fuelleZeitpunkt(fall, &KoltSteuerFallBase::getZeitpunkt2, satz->datum2, satz->uhrzeit2);
  fuelle(satz->unterfallart, fall.getUnterfallart().text);
  fuelle(satz->satzart, "0005");
  fuelle(satz->vorsatzKennung, fall.getVorsatzKennung());
  // The field has room for four characters, so a period text such as "200203" arrives here as
  // "2002".
  fuelle(satz->zeitraum, fall.steuerFallId.veranlagungszeitraum.text);
}

std::unique_ptr<SteuerIdSatz> erzeugeSteuerIdSatz(const KoltSteuerFallBase& fall) {
  const SteuerId& id = fall.steuerFallId.steuerId;
  auto satz = std::make_unique<SteuerIdSatz>();
  fuelle(satz->steuernummer, id.steuernummer);
  fuelle(satz->kennung2, id.kennung2);
  fuelle(satz->kennung3, id.kennung3);
  return satz;
}

std::string formatiereSteuernummer(const std::string& steuerNummer) {
  std::array<char, 15> anzeige{};
  // The buffer is zeroed and has 15 bytes, so the display form may have at most 14 characters
  // before its NUL. A number shorter than 13 characters is passed whole.
  Format_StNr(steuerNummer.substr(0, 13).c_str(), anzeige.data());
  return anzeige.data();
}

}  // namespace tamvorin
