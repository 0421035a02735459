#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "feldinfo/eintraege.h"
#include "feldinfo/kennzahl.h"
#include "feldinfo/stammdaten/saetze.h"
#include "kolt/auswahlliste.h"
#include "kolt/protokoll.h"

namespace tamVorin {

/// Finds the Kennzahl records of a field. The two searches throw `std::logic_error` for a year that
/// is not supported, and read a field id only up to its first NUL.
class KennzahlTabelle : public DataTabelle {
 public:
  /// Sorts the record lists that all tables share: no other table may be built or asked meanwhile.
  /// Afterwards any number of threads may ask.
  KennzahlTabelle();
  ~KennzahlTabelle() override;

  /// The Kennzahlen of a field for the copy `lfdNr` of its form. A version of exactly that copy
  /// replaces what the default version, that of copy 1, has given before it.
  std::vector<Kennzahl> findAllByJahrFeldLfdNrVordruck(const Veranlagungszeitraum& vz,
                                                       std::uint32_t lfdNr,
                                                       const std::string& feldkennung) const;

  /// The selection list of a field, or for an empty id those of all fields, from the year's first
  /// version.
  std::list<kolt::data::AuswahllistenInformation> findAuswahllistenByJahrFeld(
      const Veranlagungszeitraum& vz, const std::string& feldkennung) const;

  Kennzahl createKennzahlFromStruct(const t_kennzahl* satz, const Veranlagungszeitraum& vz,
                                    std::uint32_t lfdNr) const;

  /// A new format object. For a type that it does not know, a log line and an empty handle.
  Kennzahl::Format createEruFeldFormatFromStruct(const t_kennzahl* satz) const;

  static kolt::data::AuswahllistenInformation createAuswahllisteFromStruct(const t_kennzahl* satz);

 private:
  kolt::logger::Protokoll logger_;
};

}  // namespace tamVorin
