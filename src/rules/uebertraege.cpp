// A total and the field that it is carried over to: neither without the other, and both the same.
#include "rules/familien.h"

namespace tamvorin {
namespace {

/// Like `braucht`, but the host decides, and the missing source is reported.
void uebertragOhneQuelle(Regeln& regeln, Id id, Jahre jahre, FeldId uebertrag, FeldId quelle) {
  // The carried field is the one that must be given and the source the one that must be missing;
  // swapping the two keys would turn the rule round.
  if (regeln.gilt(jahre) &&
      checkAandNotB(regeln.fall(), schluessel(uebertrag), schluessel(quelle))) {
    // The finding goes to the source, the field that has no value, under a name such as
    // "PruefungVonUebertraegen30503".
    meldeUnterNamen(regeln.ergebnis(), "PruefungVonUebertraegen" + long2String(id), id,
                    quelle.text());
    regeln.setzeStatus();
  }
}

/// Like `gleicherWert`, but the whole texts count, and only the carried value is reported.
void uebertragWeichtAb(Regeln& regeln, Id id, Jahre jahre, FeldId quelle, FeldId uebertrag) {
  const auto& fall = regeln.fall();
  // With either field absent there is nothing to compare. That case belongs to the rules on
  // presence, so a single gap does not lead to a second finding here.
  if (!regeln.gilt(jahre) || !fall.hasFeldWert(schluessel(quelle)) ||
      !fall.hasFeldWert(schluessel(uebertrag))) {
    return;
  }
  // The getter needs this flag, but nobody reads it, since both fields were found present above.
  bool gefunden = false;
  const std::string& wert = fall.getFeldWert(&gefunden, quelle.text(), 1, 1);
  // This compares text, not amounts: "100" against "100,00" counts as a difference.
  if (wert != fall.getFeldWert(&gefunden, uebertrag.text(), 1, 1)) {
    // Running number 0 and row 0, unlike any other finding: hosts may rely on that.
    regeln.ergebnis().addFehler(RegelId(""), PruefErgebnisId(id),
                                FeldSchluesselListe(schluessel(uebertrag)), 0, 0, 0, "");
    regeln.setzeStatus();
  }
}

// clang-format off
void pruefeUebertragVorhanden(Regeln& regeln) {
  // The three rules on this pair differ only in years and id: 1999 reports 30140, 2000 and 2001
  // report 30141, later years 30142.
  regeln.braucht      (30140, nur(1999),         "3006001", "3009201");
  regeln.braucht      (30141, jahre(2000, 2001), "3006001", "3009201");
  regeln.braucht      (30142, ab(2002),          "3006001", "3009201");
  regeln.braucht      (30150, alleJahre,         "3006901", "3009901");
  regeln.braucht      (30160, alleJahre,         "3008901", "3010001");
  regeln.braucht      (30170, alleJahre,         "3008902", "3009701");
  regeln.braucht      (30180, alleJahre,         "3101501", "3009401");
  regeln.braucht      (30190, alleJahre,         "3102401", "3009501");
  // The source of 3009502 changes with the year: 3103001 for 2002 and 2003, then 3102601 up to
  // 2009. From 2010 that pair is handled by 30503 and 30283 in `pruefeQuelleVorhanden`.
  regeln.braucht      (30191, jahre(2002, 2003), "3103001", "3009502");
  regeln.braucht      (30192, jahre(2004, 2009), "3102601", "3009502");
  regeln.braucht      (30193, ab(2004),          "3102904", "3009602");
  regeln.braucht      (30200, nur(1999),         "3102901", "3009601");
  regeln.braucht      (30210, jahre(1999, 2001), "3202801", "3009301");
  regeln.braucht      (30220, jahre(1999, 2001), "3203001", "3010801");
  // Unlike the rows above, this one reports the missing field, 3010602, and not the source that
  // was given.
  regeln.brauchtDirekt(30225, ab(2011),          "3202102", "3010602");
}

// Holds the same pairs and years as `pruefeUebertragVorhanden`, source first. A rule here is
// silent unless both fields are given, so a new pair needs a row in all three tables to be covered
// fully.
void pruefeUebertragGleich(Regeln& regeln) {
  regeln.gleicherWert      (30230, nur(1999),         "3006001", "3009201");
  regeln.gleicherWert      (30231, jahre(2000, 2001), "3006001", "3009201");
  regeln.gleicherWert      (30232, ab(2002),          "3006001", "3009201");
  regeln.gleicherWert      (30240, alleJahre,         "3006901", "3009901");
  regeln.gleicherWert      (30250, alleJahre,         "3008901", "3010001");
  regeln.gleicherWert      (30260, alleJahre,         "3008902", "3009701");
  regeln.gleicherWert      (30270, alleJahre,         "3101501", "3009401");
  regeln.gleicherWert      (30280, alleJahre,         "3102401", "3009501");
  regeln.gleicherWert      (30281, jahre(2002, 2003), "3103001", "3009502");
  // Ends with 2009 because 30283 compares this pair from 2010; a longer span would report the same
  // difference twice.
  regeln.gleicherWert      (30282, jahre(2004, 2009), "3102601", "3009502");
  regeln.gleicherWert      (30290, nur(1999),         "3102901", "3009601");
  regeln.gleicherWert      (30300, jahre(1999, 2001), "3202801", "3009301");
  regeln.gleicherWert      (30310, jahre(1999, 2001), "3203001", "3010801");
  regeln.gleicherWert      (30311, ab(2004),          "3102904", "3009602");
  // Compares numbers, so two spellings of one amount pass. The finding is on the first field, here
  // the source.
  regeln.gleicherWertDirekt(30313, ab(2011),          "3202102", "3010602");
}

// The reverse of `pruefeUebertragVorhanden`: the carried field comes first and the source is what
// it needs. `braucht` therefore reports the carried field that stands alone.
void pruefeQuelleVorhanden(Regeln& regeln) {
  regeln.braucht             (30450, nur(1999),         "3009201", "3006001");
  regeln.braucht             (30451, jahre(2000, 2001), "3009201", "3006001");
  regeln.braucht             (30452, ab(2002),          "3009201", "3006001");
  regeln.braucht             (30460, alleJahre,         "3009901", "3006901");
  regeln.braucht             (30470, alleJahre,         "3010001", "3008901");
  regeln.braucht             (30480, alleJahre,         "3009701", "3008902");
  regeln.braucht             (30490, alleJahre,         "3009401", "3101501");
  regeln.braucht             (30500, alleJahre,         "3009501", "3102401");
  regeln.braucht             (30501, jahre(2002, 2003), "3009502", "3103001");
  regeln.braucht             (30502, jahre(2004, 2009), "3009502", "3102601");
  uebertragOhneQuelle(regeln, 30503, ab(2010),          "3009502", "3102601");
  // Mind the order of the fields: this helper takes the source first, while `uebertragOhneQuelle`
  // in the row above takes the carried field first. It is a comparison, kept beside the other rule
  // on this pair from 2010.
  uebertragWeichtAb  (regeln, 30283, ab(2010),          "3102601", "3009502");
  regeln.braucht             (30510, nur(1999),         "3009601", "3102901");
  regeln.braucht             (30520, jahre(1999, 2001), "3009301", "3202801");
  regeln.braucht             (30530, jahre(1999, 2001), "3010801", "3203001");
  regeln.braucht             (30540, ab(2004),          "3009602", "3102904");
  regeln.brauchtDirekt       (30545, ab(2011),          "3010602", "3202102");
}
// clang-format on

}  // namespace

// For one pair in one year at most one of the three steps finds fault: the carried field is
// missing, the two differ, or the source is missing. The order of the calls therefore only sets
// the order in which findings on different pairs arrive.
void pruefeUebertraege(Regeln& regeln) {
  pruefeUebertragVorhanden(regeln);
  pruefeUebertragGleich(regeln);
  pruefeQuelleVorhanden(regeln);
}

}  // namespace tamvorin
