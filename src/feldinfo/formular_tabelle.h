#pragma once

#include <cstdint>
#include <list>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "feldinfo/eintraege.h"
#include "kolt/hashmap.h"
#include "kolt/protokoll.h"
#include "kolt/unterfallart.h"
#include "kolt/veranlagungszeitraum.h"

namespace tamVorin {

/// The forms of all years. Only the year of a period counts, and what the table does not hold is no
/// error. It never changes after its construction, so any number of threads may ask it.
class FormularTabelle : public DataTabelle {
 public:
  FormularTabelle();
  ~FormularTabelle() override;

  std::set<Unterfallart> getSupportedUnterfallarten() const;

  /// One period per form, so each year comes several times in a row. The years are in the order of
  /// a hash map, which the host gets to see.
  std::list<Veranlagungszeitraum> getSupportedVeranlagungszeitraeume(const Unterfallart& ufa) const;

  bool checkByUnterfallArt(const Unterfallart& ufa) const;
  bool checkByJahrAndUnterfallArt(const Veranlagungszeitraum& vz, const Unterfallart& ufa) const;

  /// In the order of the master data.
  std::vector<Formular> findByJahrAndUnterfallArt(const Veranlagungszeitraum& vz,
                                                  const Unterfallart& ufa) const;

  /// A form with `leer` set, and the empty name, when there is none.
  Formular findByJahrAndSortId(const Veranlagungszeitraum& vz, std::uint32_t sortId) const;
  std::string findVordruckNameByJahrAndSortId(const Veranlagungszeitraum& vz,
                                              std::uint32_t sortId) const;

 private:
  std::span<const Formular> formulareVon(int jahr) const;

  kolt::logger::Protokoll logger_;
  kolt::common::KoltHashmap<FormularKey, Formular, FormularKey> formularByKey_;
  kolt::common::KoltHashmap<int, std::vector<Formular>> formulareByJahr_;
  kolt::common::KoltHashmap<std::string, Formular, StringKey> formularByStringKey_;
};

}  // namespace tamVorin
