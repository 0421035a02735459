#include "rules/regeln.h"

#include <array>
#include <cstdlib>

#include "runtime/gruppen.h"
#include "runtime/vergleiche.h"

namespace tamvorin {
namespace {

/// The date "TT.MM" that stands at `position`, as the number MMTT. A value is not held to its
/// format, so whatever stands there is read as far as it is a number.
long long monatUndTag(const std::string& text, std::size_t position) {
  const auto an = [&](std::size_t i) {
    return position + i < text.size() ? text[position + i] : '\0';
  };
  const std::array<char, 5> mmtt{an(3), an(4), an(0), an(1), '\0'};
  return std::strtoll(mmtt.data(), nullptr, 10);
}

}  // namespace

void Regeln::ankreuzfeld(Id id, Jahre jahre, FeldId feld) {
  if (gilt(jahre) && vorhanden(feld) && text(feld) != "1") {
    beanstande(id, {feld});
  }
}

void Regeln::nurBeiAngabe2(Id id, Jahre jahre, FeldId feld, int angabe2) {
  if (gilt(jahre) && vorhanden(feld) && string2Int(fall().getAngabe2()) != angabe2) {
    beanstande(id, {feld});
  }
}

void Regeln::mindestensEines(Id id, Jahre jahre, Felder felder) {
  if (gilt(jahre) && !einesVorhanden(felder)) {
    beanstandeOhneFeld(id);
  }
}

void Regeln::nichtBeide(Id id, Jahre jahre, FeldId a, FeldId b) {
  if (gilt(jahre) && vorhanden(a) && vorhanden(b)) {
    beanstande(id, {a, b});
  }
}

void Regeln::feldpaar(Id id, Jahre jahre, FeldId a, FeldId b) {
  if (gilt(jahre) && ((vorhanden(a) && !vorhanden(b)) || (!vorhanden(a) && vorhanden(b)))) {
    beanstandeVorhandene(id, {a, b});
  }
}

void Regeln::gruppe(Id id, Jahre jahre, Felder felder) {
  if (!gilt(jahre)) {
    return;
  }
  const FeldSchluesselListe liste = schluesselListe(felder);
  if (istTeilweiseGegeben(fall(), liste)) {
    meldeAlleFelder(liste, id, ergebnis());
    setzeStatus();
  }
}

void Regeln::braucht(Id id, Jahre jahre, FeldId feld, FeldId noetig) {
  if (gilt(jahre) && vorhanden(feld) && !vorhanden(noetig)) {
    beanstande(id, {feld});
  }
}

void Regeln::brauchtDirekt(Id id, Jahre jahre, FeldId feld, FeldId noetig) {
  if (gilt(jahre) && vorhandenDirekt(feld) && !vorhandenDirekt(noetig)) {
    beanstandeDirekt(id, noetig);
  }
}

void Regeln::gleicherWert(Id id, Jahre jahre, FeldId a, FeldId b) {
  if (gilt(jahre) && vorhanden(a) && vorhanden(b)) {
    const std::string textA = text(a);
    if (textA != text(b)) {
      beanstande(id, {a, b});
    }
  }
}

void Regeln::gleicherWertDirekt(Id id, Jahre jahre, FeldId a, FeldId b) {
  if (gilt(jahre) && vorhandenDirekt(a) && vorhandenDirekt(b)) {
    bool gefunden = true;
    const KoltNumber zahlA = zahl(a, gefunden);
    if (zahlA != zahl(b, gefunden)) {
      beanstandeDirekt(id, a);
    }
  }
}

void Regeln::zeitraeumeInFolge(Id id, Jahre jahre, FeldId erster, FeldId zweiter) {
  if (gilt(jahre) && vorhanden(erster) && vorhanden(zweiter)) {
    const long long ende = monatUndTag(rohtext(erster), std::size("TT.MM-") - 1);
    const long long beginn = monatUndTag(rohtext(zweiter), 0);
    if (beginn < ende) {
      beanstande(id, {zweiter});
    }
  }
}

void Regeln::zweiterNurMitErstem(Id id, Jahre jahre, FeldId erster, FeldId zweiter) {
  if (gilt(jahre) && !vorhanden(erster) && vorhanden(zweiter)) {
    beanstande(id, {zweiter});
  }
}

void Regeln::summe(Id id, Jahre jahre, FeldId summenfeld, Felder posten) {
  if (!gilt(jahre) || !vorhanden(summenfeld)) {
    return;
  }
  double errechnet = 0.0;
  for (const FeldId feld : posten) {
    errechnet += betrag(feld);
  }
  if (!istGleich(errechnet, betrag(summenfeld))) {
    beanstande(id, {summenfeld});
  }
}

void Regeln::summeDirekt(Id id, Jahre jahre, FeldId summenfeld, Felder posten) {
  if (!gilt(jahre) || !vorhandenDirekt(summenfeld)) {
    return;
  }
  bool gefunden = true;
  const KoltNumber angegeben = zahl(summenfeld, gefunden);
  KoltNumber errechnet(KoltSafeInt(0));
  for (const FeldId feld : posten) {
    errechnet = errechnet + zahl(feld, gefunden);
  }
  if (errechnet != angegeben) {
    beanstandeDirekt(id, summenfeld);
  }
}

void Regeln::postenOhneSumme(Id id, Jahre jahre, FeldId summenfeld, Felder posten) {
  if (gilt(jahre) && einesVorhanden(posten) && !vorhanden(summenfeld)) {
    beanstandeVorhandene(id, posten);
  }
}

void Regeln::postenOhneSummeDirekt(Id id, Jahre jahre, FeldId summenfeld, Felder posten) {
  if (gilt(jahre) && !vorhandenDirekt(summenfeld) && einesGezaehlt(schluesselListe(posten))) {
    beanstandeDirekt(id, summenfeld);
  }
}

void Regeln::summeOhnePosten(Id id, Jahre jahre, FeldId summenfeld, Felder posten) {
  if (gilt(jahre) && vorhanden(summenfeld) && !einesVorhanden(posten)) {
    beanstande(id, {summenfeld});
  }
}

}  // namespace tamvorin
