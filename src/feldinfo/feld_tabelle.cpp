#include "feldinfo/feld_tabelle.h"

#include "feldinfo/stammdaten/saetze.h"

namespace tamVorin {
namespace {

using FelderEinesJahres = kolt::common::KoltHashmap<std::string, std::list<const t_feld*>>;
using Index = kolt::common::KoltHashmap<int, FelderEinesJahres>;

const std::list<const t_feld*> keine;

Index baueIndex() {
  Index index;
  const FeldDataContainer& container = *getFeldDataContainer();
  for (const t_feldjahr& jahr : folge(container.daten, container.anzahl)) {
    for (const t_feld* feld : folge(jahr.felder, jahr.anzahlFelder)) {
      index[jahr.jahr][std::string(textAus(feld->feldkennung))].push_back(feld);
    }
  }
  return index;
}

/// Built whole or not at all, so that a second table, or a second try, never doubles an entry.
const Index& felderByJahr() {
  static const Index index = baueIndex();
  return index;
}

/// Null for a year that the index does not hold.
const FelderEinesJahres* felderVon(int jahr) {
  const auto eintrag = felderByJahr().find(jahr);
  return eintrag == felderByJahr().end() ? nullptr : &eintrag->second;
}

const std::list<const t_feld*>& saetzeVon(int jahr, const std::string& feldkennung) {
  const FelderEinesJahres* const felder = felderVon(jahr);
  if (felder == nullptr) {
    return keine;
  }
  const auto eintrag = felder->find(feldkennung);
  return eintrag == felder->end() ? keine : eintrag->second;
}

}  // namespace

FeldTabelle::FeldTabelle()
    : logger_(kolt::logger::Logger::getInstance("koltdata.kolt.master.data.impl.FeldTabelle")) {
  logger_.ctorEnter("FeldTabelle()");
  felderByJahr();
  logger_.ctorLeave("FeldTabelle()");
}

FeldTabelle::~FeldTabelle() { logger_.dtor("FeldTabelle()"); }

FeldTabelle::FelderMitSortId FeldTabelle::findVordruckSortIdByFeldkennung(
    const Veranlagungszeitraum& veranlagungszeitraum,
    const std::set<std::string>& feldkennungen) const {
  return logger_.verfolge("findVordruckSortIdByFeldkennung", [&] {
    FelderMitSortId paare;
    for (const std::string& feldkennung : feldkennungen) {
      for (const t_feld* satz : saetzeVon(veranlagungszeitraum.jahr, feldkennung)) {
        paare.emplace_back(feldkennung, satz->sortId);
      }
    }
    return paare;
  });
}

std::vector<std::string> FeldTabelle::findFelderByJahrAndVordruckIndex(
    const Veranlagungszeitraum& veranlagungszeitraum,
    const kolt::common::Formular& formular) const {
  return logger_.verfolge("findFelderByJahrAndVordruckIndex", [&] {
    std::vector<std::string> feldkennungen;
    if (const FelderEinesJahres* const felder = felderVon(veranlagungszeitraum.jahr)) {
      for (const auto& [feldkennung, saetze] : *felder) {
        for (const t_feld* satz : saetze) {
          if (std::cmp_equal(satz->sortId, formular.getSortId())) {
            feldkennungen.push_back(feldkennung);
          }
        }
      }
    }
    return feldkennungen;
  });
}

FeldTabelle::FeldMap FeldTabelle::findFeldMapByJahr(
    const Veranlagungszeitraum& veranlagungszeitraum, const FelderMitSortId& paare) const {
  FeldMap felder;
  for (const auto& [feldkennung, sortId] : paare) {
    for (const t_feld* satz : saetzeVon(veranlagungszeitraum.jahr, feldkennung)) {
      if (satz->sortId == sortId) {
        Feld feld(int2String(veranlagungszeitraum.jahr), feldkennung);
        feld.sortId = sortId;
        felder[feld.getKey()] = feld;
      }
    }
  }
  return felder;
}

}  // namespace tamVorin
