#include "feldinfo/formular_tabelle.h"

#include <algorithm>
#include <iterator>

#include "feldinfo/stammdaten/saetze.h"

namespace tamVorin {
namespace {

auto gehoertZu(const Unterfallart& ufa) {
  return [&ufa](const Formular& formular) {
    return Unterfallart(formular.unterfallart).compare(ufa) == 0;
  };
}

}  // namespace

FormularTabelle::FormularTabelle()
    : logger_(kolt::logger::Logger::getInstance("koltdata.kolt.master.data.impl.FormularTabelle")) {
  logger_.ctorEnter("FormularTabelle()");
  const FormularDataContainer& container = *getFormularDataContainer();
  for (const t_formular& satz : folge(container.daten, container.anzahl)) {
    Formular formular(satz.jahr, static_cast<std::uint32_t>(satz.sortId));
    formular.unterfallart = satz.unterfallart;
    formular.vordruckName = textAus(satz.vordruckName);
    formular.wert1 = satz.wert1;
    formular.wert2 = satz.wert2;

    formulareByJahr_[formular.jahr].push_back(formular);
    formularByKey_[formular.getKey()] = formular;
    formularByStringKey_[formular.getStringKey()] = formular;
  }
  logger_.ctorLeave("FormularTabelle()");
}

FormularTabelle::~FormularTabelle() { logger_.dtor("FormularTabelle()"); }

std::set<Unterfallart> FormularTabelle::getSupportedUnterfallarten() const {
  std::set<Unterfallart> unterfallarten;
  for (const auto& [key, formular] : formularByKey_) {
    unterfallarten.insert(Unterfallart(formular.unterfallart));
  }
  return unterfallarten;
}

std::list<Veranlagungszeitraum> FormularTabelle::getSupportedVeranlagungszeitraeume(
    const Unterfallart& ufa) const {
  return logger_.verfolge("getSupportedVeranlagungszeitraeume()", [&] {
    std::list<Veranlagungszeitraum> zeitraeume;
    for (const auto& [jahr, formulare] : formulareByJahr_) {
      const auto anzahl = std::ranges::count_if(formulare, gehoertZu(ufa));
      std::fill_n(std::back_inserter(zeitraeume), anzahl, Veranlagungszeitraum(jahr, "YYYY"));
    }
    return zeitraeume;
  });
}

bool FormularTabelle::checkByUnterfallArt(const Unterfallart& ufa) const {
  return logger_.verfolge("checkByUnterfallArt()", [&] {
    return std::ranges::any_of(formulareByJahr_, [&](const auto& jahrUndFormulare) {
      return std::ranges::any_of(jahrUndFormulare.second, gehoertZu(ufa));
    });
  });
}

bool FormularTabelle::checkByJahrAndUnterfallArt(const Veranlagungszeitraum& vz,
                                                 const Unterfallart& ufa) const {
  return logger_.verfolge("checkByJahrAndUnterfallArt", [&] {
    return std::ranges::any_of(formulareVon(vz.jahr), gehoertZu(ufa));
  });
}

std::vector<Formular> FormularTabelle::findByJahrAndUnterfallArt(const Veranlagungszeitraum& vz,
                                                                 const Unterfallart& ufa) const {
  return logger_.verfolge("findByJahrAndUnterfallArt", [&] {
    std::vector<Formular> passende;
    std::ranges::copy_if(formulareVon(vz.jahr), std::back_inserter(passende), gehoertZu(ufa));
    return passende;
  });
}

Formular FormularTabelle::findByJahrAndSortId(const Veranlagungszeitraum& vz,
                                              std::uint32_t sortId) const {
  return logger_.verfolge("findByJahrAndSortId", [&] {
    const auto eintrag = formularByKey_.find(FormularKey(vz.jahr, sortId));
    return eintrag == formularByKey_.end() ? Formular() : eintrag->second;
  });
}

std::string FormularTabelle::findVordruckNameByJahrAndSortId(const Veranlagungszeitraum& vz,
                                                             std::uint32_t sortId) const {
  return logger_.verfolge("findVordruckNameByJahrAndSortId",
                          [&] { return findByJahrAndSortId(vz, sortId).vordruckName; });
}

std::span<const Formular> FormularTabelle::formulareVon(int jahr) const {
  const auto eintrag = formulareByJahr_.find(jahr);
  return eintrag == formulareByJahr_.end() ? std::span<const Formular>() : eintrag->second;
}

}  // namespace tamVorin
