#pragma once

#include <list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "feldinfo/eintraege.h"
#include "kolt/formular.h"
#include "kolt/hashmap.h"
#include "kolt/protokoll.h"

namespace tamVorin {

/// Which form a field belongs to in a year. Only the year of a period counts, and what the table
/// does not hold is no error. All tables share one index, which the first of them builds and which
/// is only read afterwards, so any number of threads may ask.
class FeldTabelle : public DataTabelle {
 public:
  /// Field ids, each with the sort id of its form.
  using FelderMitSortId = std::list<std::pair<std::string, int>>;
  using FeldMap = kolt::common::KoltHashmap<FeldJahrKey, Feld, FeldJahrKey>;

  FeldTabelle();
  ~FeldTabelle() override;

  /// Those of the ids that the year has, in ascending order.
  FelderMitSortId findVordruckSortIdByFeldkennung(const Veranlagungszeitraum& veranlagungszeitraum,
                                                  const std::set<std::string>& feldkennungen) const;

  /// The field ids of a form, in the order of a hash map.
  std::vector<std::string> findFelderByJahrAndVordruckIndex(
      const Veranlagungszeitraum& veranlagungszeitraum,
      const kolt::common::Formular& formular) const;

  /// The fields of those pairs that hold in the year.
  FeldMap findFeldMapByJahr(const Veranlagungszeitraum& veranlagungszeitraum,
                            const FelderMitSortId& paare) const;

 private:
  kolt::logger::Protokoll logger_;
};

}  // namespace tamVorin
