#include "support/pruefung.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <sstream>
#include <utility>

namespace test {
namespace {

std::string schluesselText(const std::string& feld, std::int64_t zeile, std::int64_t lfdNr) {
  return feld + (zeile != 1 || lfdNr != 1 ? '/' + std::to_string(zeile) : "") +
         (lfdNr != 1 ? '/' + std::to_string(lfdNr) : "");
}

}  // namespace

SteuerFallId fallId(int jahr, int unterfallart) {
  return {SteuerId(SteuerNummer("1234567890123"), "zwei", "drei"), Unterfallart(unterfallart),
          vz(jahr)};
}

void fuelle(kolt::host::Feldspeicher& felder, const Werte& werte) {
  for (const auto& [name, wert] : werte) {
    FeldSchluessel schluessel(0, "", 1, 1);
    std::istringstream stuecke(replacePattern(name, "/", " ") + " 1 1");
    stuecke >> schluessel.feldKennung >> schluessel.zeilenIndex >> schluessel.lfdNr;
    felder.setze(schluessel, wert);
  }
}

Werte werteVon(kolt::host::Feldspeicher& felder) {
  Werte werte;
  for (auto& wert = felder.vonVorn(); wert.zustand == FeldWertIterator::aufWert; wert.weiter()) {
    const FeldSchluessel ort = wert.getFeldSchluessel();
    werte[schluesselText(ort.feldKennung, ort.zeilenIndex, ort.lfdNr)] = wert.getWert();
  }
  return werte;
}

std::ostream& operator<<(std::ostream& aus, const Fehler& fehler) {
  return aus << fehler.id << " on " << schluesselText(fehler.felder, fehler.zeile, fehler.lfdNr)
             << " by \"" << fehler.regel << '"';
}

Pruefung::Pruefung(int jahr, const Werte& werte, int unterfallart)
    : unterfallart(unterfallart), zeitraum(vz(jahr)), fall(fallId(jahr, unterfallart)) {
  fuelle(fall.felder, werte);
  fall.beobachter = [this](const Anfrage& anfrage) {
    constexpr std::array namen = {
        "?", "text?", "lit?", "key?", "wert:", "zahl:", "setze:", "fallKennung", "angabe2"};
    notiere(namen.at(anfrage.form) + schluesselText(anfrage.feld, anfrage.zeile, anfrage.lfdNr));
    if (anfrage.form == Anfrage::setze) {
      EXPECT_EQ(anfrage.art, 1) << "the third argument of setFeldWert for " << anfrage.feld;
    }
  };
}

std::string Pruefung::verlauf() {
  notiere("");
  return std::exchange(verlauf_, "");
}

bool Pruefung::addFehler(const RegelId& regel, const PruefErgebnisId& id, const std::string&) {
  return merke("ohne!", {id.id, "", regel.text});
}

bool Pruefung::addFehler(const RegelId& regel, const PruefErgebnisId& id, std::int32_t,
                         const std::string& feld, std::int32_t lfdNr, std::int32_t zeile,
                         const std::string&) {
  return merke("feld!", {id.id, feld, regel.text, lfdNr, zeile});
}

bool Pruefung::addFehler(const RegelId& regel, const PruefErgebnisId& id,
                         const FeldSchluesselListe& felder, std::int32_t, std::int32_t lfdNr,
                         std::int32_t zeile, const std::string&) {
  std::string kennungen;
  for (const FeldSchluessel& feld : felder.liste) {
    kennungen += (kennungen.empty() ? "" : ";") + feld.feldKennung;
  }
  return merke("liste!", {id.id, kennungen, regel.text, lfdNr, zeile});
}

bool Pruefung::merke(const std::string& form, Fehler neuer) {
  notiere(form + schluesselText(neuer.felder, neuer.zeile, neuer.lfdNr));
  fehler.push_back(std::move(neuer));
  return antwort;
}

void Pruefung::notiere(const std::string& ereignis) {
  const bool statusNeu = status == 1 && !std::exchange(statusNotiert_, true);
  for (const std::string& wort : {std::string(statusNeu ? "status" : ""), ereignis}) {
    verlauf_ += (verlauf_.empty() || wort.empty() ? "" : " ") + wort;
  }
}

Umgebung::Umgebung(bool debug, bool mitDialog) {
  const auto aufZeile = [this](const kolt::host::Logzeile& zeile) {
    log_.push_back(zeile.art + ' ' + zeile.text);
    if (std::ranges::count(kategorien, zeile.kategorie) == 0) {
      kategorien.push_back(zeile.kategorie);
    }
  };
  kolt::host::umgebung() = {.logger = aufZeile,
                            .debug = debug,
                            .dialog = [this](const auto& aufruf) { dialog.push_back(aufruf); },
                            .basisNoMessageboxes = !mitDialog};
}

Umgebung::~Umgebung() { kolt::host::umgebung() = {}; }

Texte Umgebung::log() { return std::exchange(log_, {}); }

}  // namespace test
