#include "feldinfo/kennzahl.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace tamVorin {

Kennzahl::Kennzahl(const Veranlagungszeitraum& veranlagungszeitraum, const std::string& feldName,
                   std::uint32_t lfdNrVordruck, std::uint32_t zeilenindex,
                   const std::string& sachbereich, const std::string& untersachbereich,
                   const std::string& kennzahl, Format format, bool hatFuehrende0,
                   const std::string& sonderDruck, const std::string& maxLaenge,
                   const std::string& eingefKZ, const std::string& maxMZI)
    : werte_{.veranlagungszeitraum = veranlagungszeitraum,
             .feldName = feldName,
             .zeilenindex = zeilenindex,
             .lfdNrVordruck = lfdNrVordruck,
             .sachbereich = sachbereich,
             .untersachbereich = untersachbereich,
             .kennzahl = kennzahl,
             .format = std::move(format),
             .hatFuehrende0 = hatFuehrende0,
             .sonderDruck = sonderDruck,
             .maxLaenge = maxLaenge,
             .eingefKZ = eingefKZ,
             .maxMZI = maxMZI} {}

Kennzahl::Kennzahl(const Veranlagungszeitraum& veranlagungszeitraum, const std::string& feldName,
                   std::uint32_t lfdNrVordruck, std::uint32_t zeilenindex,
                   const std::string& sachbereich, const std::string& untersachbereich,
                   const std::string& kennzahl, Format format, const std::string& hatFuehrende0,
                   const std::string& sonderDruck, const std::string& maxLaenge,
                   const std::string& eingefKZ, const std::string& maxMZI)
    : Kennzahl(veranlagungszeitraum, feldName, lfdNrVordruck, zeilenindex, sachbereich,
               untersachbereich, kennzahl, std::move(format), hatFuehrende0 == "true", sonderDruck,
               maxLaenge, eingefKZ, maxMZI) {}

Kennzahl& Kennzahl::operator=(const Kennzahl& andere) {
  Kennzahl(andere).swap(*this);
  return *this;
}

void Kennzahl::swap(Kennzahl& andere) noexcept { std::swap(werte_, andere.werte_); }

int Kennzahl::getMaxLaengeAsInt() const {
  return static_cast<int>(std::strtol(werte_.maxLaenge.c_str(), nullptr, 10));
}

void fillKennzahlMetaInformation(const Kennzahl& kennzahl,
                                 kolt::data::KennzahlMetaInformation& meta) {
  meta.setFeldName(kennzahl.getFeldName());
  meta.setVeranlagungszeitraum(kennzahl.getVeranlagungszeitraum());
  meta.setSonderDruck(kennzahl.getSonderDruck());
  meta.setSachbereich(kennzahl.getSachbereich());
  meta.setUntersachbereich(kennzahl.getUntersachbereich());
  meta.setKennzahl(kennzahl.getKennzahl());
  meta.setZeilenindex(kennzahl.getZeilenindex());
  meta.setHatFuehrende0(kennzahl.getHatFuehrende0());
  meta.setLfdNrVordruck(kennzahl.getLfdNrVordruck());
  meta.setMaxLaenge(kennzahl.getMaxLaengeAsInt());
  meta.setMaxMZI(static_cast<unsigned>(string2Int(kennzahl.getMaxMZI())));

  // A letter's position here is its value for the host. An empty text begins with a NUL.
  constexpr std::string_view kennzeichen = " PJES";
  if (const auto wert = kennzeichen.find(kennzahl.getEingefKZ()[0]);
      wert != std::string_view::npos) {
    meta.setEingefKZ(static_cast<kolt::data::kolt_eingef_kennzahl_t>(wert));
  }
  meta.setFormat(kennzahl.getFormat());
}

}  // namespace tamVorin
