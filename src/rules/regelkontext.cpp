#include "rules/regelkontext.h"

#include <cstring>

namespace tamvorin {

std::string Regelkontext::text(FeldId feld) const {
  std::string wert = rohtext(feld);
  wert.resize(std::strlen(wert.c_str()));
  return wert;
}

std::string Regelkontext::rohtext(FeldId feld) const {
  return holeWertText(satz_, zeitraum_, feld.text(), zeile_, lfdNr_);
}

double Regelkontext::betrag(FeldId feld) const {
  return holeWertDouble(satz_, zeitraum_, feld.text(), zeile_, lfdNr_);
}

std::int64_t Regelkontext::ganzeZahl(FeldId feld) const {
  return holeWertInt64(satz_, zeitraum_, feld.text(), zeile_, lfdNr_);
}

KoltNumber Regelkontext::zahl(FeldId feld, bool& gefunden) const {
  return fall_.getFeldZahl(&gefunden, feld.text(), 1, 1);
}

void Regelkontext::beanstande(Id id, Felder felder) {
  setzeStatus();
  for (const FeldId feld : felder) {
    melde(id, feld.text());
  }
}

void Regelkontext::beanstandeVorhandene(Id id, Felder felder) {
  setzeStatus();
  for (const FeldId feld : felder) {
    if (vorhanden(feld)) {
      melde(id, feld.text());
    }
  }
}

void Regelkontext::beanstandeOhneFeld(Id id) {
  setzeStatus();
  melde(id, "???????");
}

void Regelkontext::beanstandeDirekt(Id id, FeldId feld) {
  setzeStatus();
  meldeUnterNamen(ergebnis_, "", id, feld.text());
}

void Regelkontext::melde(Id id, const std::string& feld) {
  meldeFehler(satz_, zeitraum_, feld, zeile_, lfdNr_, id, 0);
}

FeldSchluessel schluessel(FeldId feld) { return {0, feld.text(), 1, 1}; }

FeldSchluesselListe schluesselListe(Felder felder) {
  std::string text(felder.size() * (FeldId::laenge + 1), ';');
  char* stelle = text.data();
  for (const FeldId feld : felder) {
    stelle = std::copy_n(feld.literal(), FeldId::laenge, stelle) + 1;
  }
  text.pop_back();
  return FeldSchluesselListe(text);
}

}  // namespace tamvorin
