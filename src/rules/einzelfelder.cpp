// Header values, ticks, required fields, and the two date ranges.
#include "rules/familien.h"

namespace tamvorin {
namespace {

/// A case without a tax number (case code "O") must give all of `felder`, because its substitute
/// tax number is made from them.
void neuaufnahme(Regeln& regeln, Id id, Jahre jahre, Felder felder) {
  if (!regeln.gilt(jahre) ||
      dynamic_cast<kolt::data::KoltErklSteuerFall&>(regeln.fall()).getFallKennung() != "O") {
    return;
  }
  const FeldSchluesselListe liste = schluesselListe(felder);
  if (!checkFeldAnzahl(regeln.fall(), liste, 1, 1, -9, -1)) {
    regeln.setzeStatus();
    regeln.ergebnis().addFehler(RegelId("Neuaufnahme"), PruefErgebnisId(id), liste, 0, 1, 1, "");
  }
}

}  // namespace

// clang-format off
void pruefeEinzelfelder(Regeln& regeln) {
  regeln.nurBeiAngabe2(190020, jahre(2004, 2008), "3002506", 200);
  regeln.nurBeiAngabe2(190020, jahre(2004, 2008), "3002507", 200);
  neuaufnahme(regeln,  190021, ab(1999),          {"3000901", "3001101", "3001201"});

  regeln.ankreuzfeld(30010, alleJahre,         "3000601");
  regeln.ankreuzfeld(30020, jahre(1999, 2001), "3000701");
  regeln.ankreuzfeld(30030, alleJahre,         "3001701");
  regeln.ankreuzfeld(30040, jahre(1999, 2001), "3007301");
  regeln.ankreuzfeld(30041, jahre(2002, 2005), "3007301");
  regeln.ankreuzfeld(30042, ab(2006),          "3007301");
  regeln.ankreuzfeld(30050, jahre(1999, 2001), "3007601");
  regeln.ankreuzfeld(30051, jahre(2002, 2004), "3007601");
  regeln.ankreuzfeld(30052, ab(2005),          "3007601");
  regeln.ankreuzfeld(30060, jahre(1999, 2001), "3008501");
  regeln.ankreuzfeld(30061, jahre(2002, 2003), "3008501");
  regeln.ankreuzfeld(30063, nur(2004),         "3008501");
  regeln.ankreuzfeld(30062, ab(2005),          "3008501");
  regeln.ankreuzfeld(30065, ab(2005),          "3008601");

  regeln.mindestensEines(30070, alleJahre, {"3011101"});
  regeln.mindestensEines(10007, ab(2005),  {"3002601", "3002701"});
  regeln.nichtBeide     (10008, ab(2005),  "3002601", "3002701");

  regeln.zeitraeumeInFolge  (30080, jahre(1999, 2007), "3001401", "3001501");
  regeln.zeitraeumeInFolge  (30081, ab(2008),          "3001401", "3001501");
  regeln.zweiterNurMitErstem(30085, jahre(1999, 2007), "3001401", "3001501");
  regeln.zweiterNurMitErstem(30086, ab(2008),          "3001401", "3001501");
}
// clang-format on

}  // namespace tamvorin
