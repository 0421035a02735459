// Sums of field values. The conventions of feldzugriff.h hold.
// An absent or empty field counts as 0. Integer sums and products wrap around.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/feldzugriff.h"

namespace tamvorin {

// Over a list. The first two differ only in the order of their arguments.

double summeDouble(const FeldListe& felder, const std::string& zeilenIndex, const char* satz,
                   const std::string& zeitraum, const std::string& lfdNr);
double summeWerteDouble(const FeldListe& felder, const char* satz, const std::string& zeitraum,
                        const std::string& zeilenIndex, const std::string& lfdNr);
std::int64_t summeVorhandeneInt64(const FeldListe& felder, const char* satz,
                                  const std::string& zeitraum, const std::string& zeilenIndex,
                                  const std::string& lfdNr);

/// Of the first four fields: the largest of first, second + fourth and third + fourth.
/// Throws `std::invalid_argument` for fewer than four.
double maximumDreierSummen(const FeldListe& felder, const std::string& zeilenIndex,
                           const char* satz, const std::string& zeitraum, const std::string& lfdNr);

// Over the rows `von` to `bis` of one field.

std::int64_t summeZeilenInt64(const char* satz, const std::string& feldKennung,
                              const std::string& zeitraum, int von, int bis,
                              const std::string& lfdNr);
double summeZeilenDouble(const char* satz, const std::string& feldKennung,
                         const std::string& zeitraum, int von, int bis, const std::string& lfdNr);

// Over `posten`, behind a gate. The answer is 0, and no value is read, unless some item is present
// and no field of `tor` is; for `summeMitDouble`, unless some item and all fields of `tor` are.

double summeMitDouble(const FeldListe& tor, const std::string& torZeile, const FeldListe& posten,
                      const std::string& zeile, const char* satz, const std::string& zeitraum,
                      const std::string& lfdNr);
double summeOhneDouble(const FeldListe& tor, const std::string& torZeile, const FeldListe& posten,
                       const std::string& zeile, const char* satz, const std::string& zeitraum,
                       const std::string& lfdNr);
std::int64_t summeOhneInt64(const FeldListe& tor, const std::string& torZeile,
                            const FeldListe& posten, const std::string& zeile, const char* satz,
                            const std::string& zeitraum, const std::string& lfdNr);

/// The first item less all the others.
double differenzOhneDouble(const FeldListe& tor, const std::string& torZeile,
                           const FeldListe& posten, const std::string& zeile, const char* satz,
                           const std::string& zeitraum, const std::string& lfdNr);
std::int64_t differenzOhneInt64(const FeldListe& tor, const std::string& torZeile,
                                const FeldListe& posten, const std::string& zeile, const char* satz,
                                const std::string& zeitraum, const std::string& lfdNr);

/// Every item times one factor. `faktorFeld` is read in the items' row.
double summeMalFeldDouble(const FeldListe& tor, const std::string& torZeile,
                          const FeldListe& posten, const std::string& zeile,
                          const std::string& faktorFeld, const char* satz,
                          const std::string& zeitraum, const std::string& lfdNr);
double summeMalFaktorDouble(const FeldListe& tor, const std::string& torZeile,
                            const FeldListe& posten, const std::string& zeile, const double& faktor,
                            const char* satz, const std::string& zeitraum,
                            const std::string& lfdNr);

/// Every item times its own weight, or times 1 once the weights have run out.
double gewichteteSummeDouble(const FeldListe& tor, const std::string& torZeile,
                             const FeldListe& posten, const std::string& zeile,
                             const std::vector<double>& gewichte, const char* satz,
                             const std::string& zeitraum, const std::string& lfdNr);
std::int64_t gewichteteSummeInt64(const FeldListe& tor, const std::string& torZeile,
                                  const FeldListe& posten, const std::string& zeile,
                                  const std::vector<int>& gewichte, const char* satz,
                                  const std::string& zeitraum, const std::string& lfdNr);
std::int64_t gewichteteSummeFelderInt64(const FeldListe& tor, const std::string& torZeile,
                                        const FeldListe& posten, const std::string& zeile,
                                        const std::vector<std::string>& gewichtFelder,
                                        const std::string& zeileGewicht, const char* satz,
                                        const std::string& zeitraum, const std::string& lfdNr);
double gewichteteSummeFelderDouble(const void*, const FeldListe& tor, const FeldListe& posten,
                                   const std::vector<std::string>& gewichtFelder,
                                   const std::string& zeile, const char* satz,
                                   const std::string& zeitraum, const std::string& lfdNr);

}  // namespace tamvorin
