#include "feldinfo/feldinfo_service.h"

#include <algorithm>
#include <atomic>

bool FeldInfoDatenServiceBase::getAuswahllistenInformationen(
    const Unterfallart&, const Veranlagungszeitraum& vz, const std::string& feldName,
    std::list<kolt::data::AuswahllistenInformation>& auswahllisten) {
  auswahllisten = auswahllistenTabelle_.findAuswahllistenByJahrFeld(vz, feldName);
  return !auswahllisten.empty();
}

namespace tamVorin::feldinfo {
namespace {

using kolt::data::KennzahlMetaInformation;

void protokolliere(const char* text, const std::string& feldName) {
  kolt::logger::Protokoll(getPluginLogger()).debug([&] { return text + feldName; });
}

}  // namespace

bool FeldInfoServiceErweiterungImpl::getKennzahlMetaInformation(const Unterfallart& ufa,
                                                                const Veranlagungszeitraum& vz,
                                                                const FeldSchluessel& schluessel,
                                                                KennzahlMetaInformation& meta) {
  const std::string& feldName = schluessel.feldKennung;
  const std::uint32_t zeilenIndex = std::max(schluessel.zeilenIndex, 1U);
  const std::uint32_t lfdNr =
      checkFormularZuFeldName(ufa, vz, feldName, std::max(schluessel.lfdNr, 1U));

  const auto kennzahlen = kennzahlTabelle_.findAllByJahrFeldLfdNrVordruck(vz, lfdNr, feldName);
  if (kennzahlen.empty()) {
    return false;
  }
  // Both, because the second does not overwrite an `eingefKZ` with one that is unknown.
  fillKennzahlMetaInformation(kennzahlen.front(), meta);
  const auto derZeile = std::ranges::find(kennzahlen, zeilenIndex, &Kennzahl::getZeilenindex);
  if (derZeile != kennzahlen.end()) {
    fillKennzahlMetaInformation(*derZeile, meta);
  }
  checkKennzahlZeilenindex(ufa, vz, feldName, zeilenIndex, meta);
  return true;
}

bool FeldInfoServiceErweiterungImpl::isFormularZuFeldVorhanden(const Unterfallart& ufa,
                                                               const Veranlagungszeitraum& vz,
                                                               const std::string& feldName) {
  kolt::common::Formular formular;
  return getFormularZuFeld(ufa, vz, feldName, formular);
}

std::list<kolt::common::Formular> FeldInfoServiceErweiterungImpl::getFormulare(
    const Unterfallart& ufa, const Veranlagungszeitraum& vz) {
  std::list<kolt::common::Formular> formulare;
  for (const Formular& formular : formularTabelle_.findByJahrAndUnterfallArt(vz, ufa)) {
    // Always 1 and 0 here, whatever the form's `wert1` and `wert2` are.
    formulare.emplace_back(vz, ufa, formular.vordruckName, formular.sortId, 1, 0);
  }
  formulare.sort();
  return formulare;
}

bool FeldInfoServiceErweiterungImpl::getFormularZuFeld(const Unterfallart& ufa,
                                                       const Veranlagungszeitraum& vz,
                                                       const std::string& feldName,
                                                       kolt::common::Formular& formular) {
  bool gefunden = false;
  for (const auto& [feld, sortId] : feldTabelle_.findVordruckSortIdByFeldkennung(vz, {feldName})) {
    const Formular eintrag =
        formularTabelle_.findByJahrAndSortId(vz, static_cast<std::uint32_t>(sortId));
    if (!eintrag.leer && eintrag.unterfallart == ufa.code) {
      formular = {vz, ufa, eintrag.vordruckName, eintrag.sortId, eintrag.wert1, eintrag.wert2};
      gefunden = true;
    }
  }
  return gefunden;
}

std::uint32_t FeldInfoServiceErweiterungImpl::checkFormularZuFeldName(
    const Unterfallart& ufa, const Veranlagungszeitraum& vz, const std::string& feldName,
    std::uint32_t lfdNr) {
  if (!isFormularZuFeldVorhanden(ufa, vz, feldName)) {
    protokolliere("Kein Formular zu FeldName gefunden: ", feldName);
  }
  return lfdNr;
}

KennzahlMetaInformation& FeldInfoServiceErweiterungImpl::checkKennzahlZeilenindex(
    const Unterfallart& ufa, const Veranlagungszeitraum& vz, const std::string& feldName,
    std::uint32_t zeilenIndex, KennzahlMetaInformation& meta) {
  if (!isFormularZuFeldVorhanden(ufa, vz, feldName)) {
    // "Keine" is bad grammar, but it tells this line from the one above in a log.
    protokolliere("Keine Formular zu FeldName gefunden: ", feldName);
  } else if (zeilenIndex != 1 && zeilenIndex != meta.zeilenindex) {
    meta.setSachbereich("");
    meta.setUntersachbereich("");
    meta.setKennzahl("");
  }
  return meta;
}

kolt::logger::Logger* getPluginLogger() {
  static std::atomic<kolt::logger::Logger*> gemerkt;
  kolt::logger::Logger* logger = gemerkt;
  if (logger == nullptr) {
    logger = kolt::logger::Logger::getInstance("kolt.PLUGIN_NAMESPACE");
    if (logger != nullptr) {
      gemerkt = logger;
    }
  }
  return logger;
}

Unterfallart kopiereUnterfallart(const Unterfallart& ufa) { return ufa; }

}  // namespace tamVorin::feldinfo
