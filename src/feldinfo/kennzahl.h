#pragma once

#include <cstdint>
#include <string>

#include "kolt/kolt_object.h"
#include "kolt/meta_information.h"

namespace tamVorin {

/// The meta information of one field, for one period and one copy of its form.
/// Copies share the format object.
class Kennzahl : public KoltObject {
 public:
  /// May be empty.
  using Format = kolt::data::KennzahlMetaInformation::Format;

  Kennzahl() = default;

  /// Mind the order: the number of the form's copy comes before the row.
  Kennzahl(const Veranlagungszeitraum& veranlagungszeitraum, const std::string& feldName,
           std::uint32_t lfdNrVordruck, std::uint32_t zeilenindex, const std::string& sachbereich,
           const std::string& untersachbereich, const std::string& kennzahl, Format format,
           bool hatFuehrende0, const std::string& sonderDruck, const std::string& maxLaenge,
           const std::string& eingefKZ, const std::string& maxMZI);

  /// The flag is set by exactly "true". Pass a `std::string`: a literal would be taken for a bool.
  Kennzahl(const Veranlagungszeitraum& veranlagungszeitraum, const std::string& feldName,
           std::uint32_t lfdNrVordruck, std::uint32_t zeilenindex, const std::string& sachbereich,
           const std::string& untersachbereich, const std::string& kennzahl, Format format,
           const std::string& hatFuehrende0, const std::string& sonderDruck,
           const std::string& maxLaenge, const std::string& eingefKZ, const std::string& maxMZI);

  Kennzahl(const Kennzahl&) = default;
  /// Changes nothing when it throws.
  Kennzahl& operator=(const Kennzahl& andere);
  void swap(Kennzahl& andere) noexcept;

  Veranlagungszeitraum getVeranlagungszeitraum() const { return werte_.veranlagungszeitraum; }
  std::string getFeldName() const { return werte_.feldName; }
  std::uint32_t getZeilenindex() const { return werte_.zeilenindex; }
  std::uint32_t getLfdNrVordruck() const { return werte_.lfdNrVordruck; }
  std::string getSachbereich() const { return werte_.sachbereich; }
  std::string getUntersachbereich() const { return werte_.untersachbereich; }
  std::string getKennzahl() const { return werte_.kennzahl; }
  Format getFormat() const { return werte_.format; }
  bool getHatFuehrende0() const { return werte_.hatFuehrende0; }
  std::string getSonderDruck() const { return werte_.sonderDruck; }
  std::string getMaxLaenge() const { return werte_.maxLaenge; }
  std::string getEingefKZ() const { return werte_.eingefKZ; }
  std::string getMaxMZI() const { return werte_.maxMZI; }

  /// The number with which `maxLaenge` begins, or 0.
  int getMaxLaengeAsInt() const;

 private:
  struct Werte {
    Veranlagungszeitraum veranlagungszeitraum;
    std::string feldName;
    std::uint32_t zeilenindex = 0;
    std::uint32_t lfdNrVordruck = 0;
    std::string sachbereich;
    std::string untersachbereich;
    std::string kennzahl;
    Format format;
    bool hatFuehrende0 = false;
    std::string sonderDruck;
    std::string maxLaenge;
    std::string eingefKZ;
    std::string maxMZI;
  };

  Werte werte_;
};

/// Overwrites all of `meta`, except that an unknown `eingefKZ` leaves the earlier one standing.
void fillKennzahlMetaInformation(const Kennzahl& kennzahl,
                                 kolt::data::KennzahlMetaInformation& meta);

}  // namespace tamVorin
