// A return that gives main data must give at least one detail as well. A nil return, which gives
// both amounts as 0, is exempt.
#include "rules/details.h"
#include "rules/familien.h"

namespace tamvorin {
namespace {

constexpr FeldId betrag1 = "3011101";
constexpr FeldId betrag2 = "3011401";

constexpr Felder hauptfelderBis2001 = {"3000601", "3001701", "3000701", "3001401",
                                       "3001501", betrag1,   betrag2};
constexpr Felder hauptfelder = {"3000601", "3001701", "3001401", "3001501", betrag1, betrag2};

/// Reports each main field that is given. The amounts are read as whole numbers, so "0,50" counts
/// as 0; hosts may rely on that.
void vollstaendig(Regeln& regeln, Id id, Jahre jahre, Felder haupt, Felder details,
                  Felder weitereDetails = {}) {
  const auto nichtNull = [&](FeldId feld) {
    return regeln.vorhanden(feld) && regeln.ganzeZahl(feld) != 0;
  };
  const auto istNullmeldung = [&] {
    return !nichtNull(betrag1) && !nichtNull(betrag2) && regeln.vorhanden(betrag1) &&
           regeln.vorhanden(betrag2);
  };
  if (regeln.gilt(jahre) && !istNullmeldung() && regeln.einesVorhanden(haupt) &&
      !regeln.einesVorhanden(details) && !regeln.einesVorhanden(weitereDetails)) {
    regeln.beanstandeVorhandene(id, haupt);
  }
}

/// From 2010 the finding names every detail that could have been given.
void verlangeEinDetail(Regeln& regeln, Id id, Felder details) {
  const FeldSchluesselListe liste = schluesselListe(details);
  if (!regeln.einesGezaehlt(liste)) {
    regeln.setzeStatus();
    meldeAlleFelder(liste, id, regeln.ergebnis());
  }
}

// The next two decide alike, but put different questions to the case.

void vollstaendig2010(Regeln& regeln, Id id, Jahre jahre, Felder haupt, Felder details) {
  if (!regeln.gilt(jahre)) {
    return;
  }
  bool gefunden1 = false;
  bool gefunden2 = false;
  const KoltNumber zahl1 = regeln.zahl(betrag1, gefunden1);
  const KoltNumber zahl2 = regeln.zahl(betrag2, gefunden2);
  const bool istNullmeldung = gefunden1 && gefunden2 && zahl1 == 0 && zahl2 == 0;
  if (!istNullmeldung && (gefunden1 || gefunden2 || regeln.einesGezaehlt(schluesselListe(haupt)))) {
    verlangeEinDetail(regeln, id, details);
  }
}

void vollstaendig2011(Regeln& regeln, Id id, Jahre jahre, Felder haupt, Felder details) {
  if (!regeln.gilt(jahre)) {
    return;
  }
  bool gefunden = true;
  const bool nichtNull1 = regeln.vorhandenDirekt(betrag1) && regeln.zahl(betrag1, gefunden) != 0;
  const bool nichtNull2 = regeln.vorhandenDirekt(betrag2) && regeln.zahl(betrag2, gefunden) != 0;
  const bool istNullmeldung = !nichtNull1 && !nichtNull2 && regeln.vorhandenDirekt(betrag1) &&
                              regeln.vorhandenDirekt(betrag2);
  if (!istNullmeldung && regeln.einesGezaehlt(schluesselListe(haupt))) {
    verlangeEinDetail(regeln, id, details);
  }
}

}  // namespace

// clang-format off
void pruefeVollstaendigkeitBis2001(Regeln& regeln) {
  vollstaendig(regeln, 30440, nur(1999), hauptfelderBis2001, details1999);
  vollstaendig(regeln, 30441, nur(2000), hauptfelderBis2001, details2000);
  vollstaendig(regeln, 30442, nur(2001), hauptfelderBis2001, details2001);
}

void pruefeVollstaendigkeitAb2002(Regeln& regeln) {
  vollstaendig    (regeln, 30443, nur(2002),         hauptfelder, details2002Bis2009, weitere2002);
  vollstaendig    (regeln, 30444, nur(2003),         hauptfelder, details2002Bis2009, weitere2003);
  vollstaendig    (regeln, 30445, nur(2004),         hauptfelder, details2002Bis2009, weitere2004);
  vollstaendig    (regeln, 30446, jahre(2005, 2006), hauptfelder, details2002Bis2009, weitere2005);
  vollstaendig    (regeln, 30447, jahre(2007, 2009), hauptfelder, details2002Bis2009, weitere2007);
  vollstaendig2010(regeln, 30448, nur(2010),         hauptfelder, details2010);
  vollstaendig2011(regeln, 30449, ab(2011),          hauptfelder, details2011);
}
// clang-format on

}  // namespace tamvorin
