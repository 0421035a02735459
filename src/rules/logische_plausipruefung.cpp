#include "rules/logische_plausipruefung.h"

#include "rules/familien.h"
#include "runtime/bankverbindung.h"

namespace tamvorin {

void logischePlausipruefung(kolt::data::KoltSteuerFallBase& fall, const char* steuerIdSatz,
                            const Veranlagungszeitraum& zeitraum, PruefErgebnis& ergebnis,
                            int* fehlerStatus) {
  logischePlausipruefungTeil1(fall, steuerIdSatz, zeitraum, ergebnis, fehlerStatus);
  logischePlausipruefungTeil2(fall, steuerIdSatz, zeitraum, ergebnis, fehlerStatus);
  logischePlausipruefungTeil3(fall, steuerIdSatz, zeitraum, ergebnis, fehlerStatus);
}

void logischePlausipruefungTeil1(kolt::data::KoltSteuerFallBase& fall, const char* steuerIdSatz,
                                 const Veranlagungszeitraum& zeitraum, PruefErgebnis& ergebnis,
                                 int* fehlerStatus) {
  Regeln regeln(fall, steuerIdSatz, zeitraum, ergebnis, fehlerStatus);
  pruefeEinzelfelder(regeln);
  pruefeFeldpaare(regeln);
  pruefeUebertraege(regeln);
  pruefeSummen(regeln);
  pruefePostenOhneSummeTeil1(regeln);
}

void logischePlausipruefungTeil2(kolt::data::KoltSteuerFallBase& fall, const char* steuerIdSatz,
                                 const Veranlagungszeitraum& zeitraum, PruefErgebnis& ergebnis,
                                 int* fehlerStatus) {
  Regeln regeln(fall, steuerIdSatz, zeitraum, ergebnis, fehlerStatus);
  pruefePostenOhneSummeTeil2(regeln);
  pruefeVollstaendigkeitBis2001(regeln);
}

void logischePlausipruefungTeil3(kolt::data::KoltSteuerFallBase& fall, const char* steuerIdSatz,
                                 const Veranlagungszeitraum& zeitraum, PruefErgebnis& ergebnis,
                                 int* fehlerStatus) {
  Regeln regeln(fall, steuerIdSatz, zeitraum, ergebnis, fehlerStatus);
  pruefeVollstaendigkeitAb2002(regeln);
  if (regeln.gilt(ab(2009))) {
    pruefeBankverbindung(fall, zeitraum.jahr, ergebnis, fehlerStatus);
  }
}

}  // namespace tamvorin
