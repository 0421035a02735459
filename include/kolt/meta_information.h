#pragma once

#include <cstdint>
#include <string>

#include <boost/smart_ptr/shared_ptr.hpp>

#include "kolt/feld_format.h"
#include "kolt/veranlagungszeitraum.h"

namespace kolt::data {

/// Named after the letters that stand for the values in master data.
enum class kolt_eingef_kennzahl_t { keine = 0, p = 1, j = 2, e = 3, s = 4 };

/// What is known about a field (libkoltbasis). Plug-ins write it through the setters only.
class KennzahlMetaInformation {
 public:
  using Format = boost::shared_ptr<const koltbasis::FeldFormat>;

  void setFeldName(const std::string& wert);
  void setVeranlagungszeitraum(const Veranlagungszeitraum& wert);
  void setSonderDruck(const std::string& wert);
  void setSachbereich(const std::string& wert);
  void setUntersachbereich(const std::string& wert);
  void setKennzahl(const std::string& wert);
  void setZeilenindex(std::uint32_t wert);
  void setHatFuehrende0(bool wert);
  void setLfdNrVordruck(std::uint32_t wert);
  void setMaxLaenge(int wert);
  void setMaxMZI(unsigned wert);
  void setEingefKZ(kolt_eingef_kennzahl_t wert);
  void setFormat(const Format& wert);

  std::string feldName;
  Veranlagungszeitraum veranlagungszeitraum;
  std::string sonderDruck;
  std::string sachbereich;
  std::string untersachbereich;
  std::string kennzahl;
  std::uint32_t zeilenindex = 0;
  bool hatFuehrende0 = false;
  std::uint32_t lfdNrVordruck = 0;
  int maxLaenge = 0;
  unsigned maxMZI = 0;
  kolt_eingef_kennzahl_t eingefKZ = kolt_eingef_kennzahl_t::keine;
  /// May be empty. A format that a plug-in made must be released before the plug-in is unloaded.
  Format format;
};

}  // namespace kolt::data
