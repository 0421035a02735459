// The objects in which the answers about forms and fields arrive.
#include <utility>

#include "kolt/auswahlliste.h"
#include "kolt/formular.h"
#include "kolt/meta_information.h"

namespace kolt::common {

// A form built from values is marked as not empty, even if its name is blank.
Formular::Formular(Veranlagungszeitraum zeitraum, Unterfallart unterfallart,
                   std::string vordruckName, std::uint32_t sortId, std::uint32_t wert1,
                   std::uint32_t wert2)
    : zeitraum(std::move(zeitraum)),
      unterfallart(std::move(unterfallart)),
      vordruckName(std::move(vordruckName)),
      sortId(sortId),
      wert1(wert1),
      wert2(wert2),
      leer(false) {}

Formular::Formular() = default;
Formular::Formular(const Formular&) = default;
Formular& Formular::operator=(const Formular&) = default;
Formular::~Formular() = default;

// Only the sort number decides. Two forms with the same number count as equivalent, so an ordered
// set would keep just one of them, however much their names differ.
bool Formular::operator<(const Formular& anderes) const { return sortId < anderes.sortId; }
std::uint32_t Formular::getSortId() const { return sortId; }
// The reference is valid only as long as the form lives.
const std::string& Formular::getVordruckName() const { return vordruckName; }

}  // namespace kolt::common

namespace kolt::data {

using Meta = KennzahlMetaInformation;

// This setter and those below each replace one member and leave the others alone, so they may be
// called in any order. None of them checks its value or compares it with the others, so
// consistency is up to the caller.
void Meta::setFeldName(const std::string& wert) { feldName = wert; }
void Meta::setVeranlagungszeitraum(const Veranlagungszeitraum& wert) {
  veranlagungszeitraum = wert;
}
void Meta::setSonderDruck(const std::string& wert) { sonderDruck = wert; }
void Meta::setSachbereich(const std::string& wert) { sachbereich = wert; }
void Meta::setUntersachbereich(const std::string& wert) { untersachbereich = wert; }
void Meta::setKennzahl(const std::string& wert) { kennzahl = wert; }
void Meta::setZeilenindex(std::uint32_t wert) { zeilenindex = wert; }
void Meta::setHatFuehrende0(bool wert) { hatFuehrende0 = wert; }
void Meta::setLfdNrVordruck(std::uint32_t wert) { lfdNrVordruck = wert; }
void Meta::setMaxLaenge(int wert) { maxLaenge = wert; }
void Meta::setMaxMZI(unsigned wert) { maxMZI = wert; }
void Meta::setEingefKZ(kolt_eingef_kennzahl_t wert) { eingefKZ = wert; }
void Meta::setFormat(const Format& wert) { format = wert; }

// Name and values are set separately; a new name does not clear the old values.
void AuswahllistenInformation::setFeldName(const std::string& name) { feldName = name; }
// The parameter is not const, so a temporary cannot be passed, yet the assignment only reads from
// the caller's set.
void AuswahllistenInformation::setEnumerationSet(Werte& neueWerte) { werte = neueWerte; }

}  // namespace kolt::data
