// Reports that test the case first. The conventions of feldzugriff.h hold. All report through
// `meldeFehler`, so the status is the rule's job. A bool answer is true when there was a report.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/feldzugriff.h"
#include "runtime/zeilen.h"

namespace tamvorin {

// A finding on every field that is present.

/// For a field that is present, answers what the collector answered.
bool meldeWennVorhanden(const char* satz, const std::string& zeitraum,
                        const std::string& feldKennung, const std::string& zeilenIndex,
                        const std::string& lfdNr, std::int32_t id);
bool meldeVorhandenesFeld(const std::string& feldKennung, const char* satz,
                          const std::string& zeitraum, const std::string& zeilenIndex,
                          const std::string& lfdNr, std::int32_t id);
void meldeVorhandeneFelder(const FeldListe& felder, const char* satz, const std::string& zeitraum,
                           const std::string& zeilenIndex, const std::string& lfdNr,
                           std::int32_t id);
/// Takes only the field ids from the keys.
void meldeVorhandeneSchluessel(const FeldSchluesselListe& felder, const char* satz, int jahr,
                               std::int32_t lfdNr, std::int32_t id, int zeilenIndex);
void meldeVorhandeneZeilen(const ZeilenAnzahlen& felder, const char* satz,
                           const std::string& zeitraum, const std::string& lfdNr, std::int32_t id);

// A finding on the first field, when all fields are present and none of their counterparts is.

/// Reports nothing when `felder` is empty.
bool meldeListeOhneGegenliste(const FeldListe& felder, const FeldListe& gegenfelder,
                              const char* satz, const std::string& zeitraum,
                              const std::string& zeilenIndex, const std::string& lfdNr,
                              std::int32_t id);
bool meldeFeldOhneGegenfeld(const std::string& feld, const std::string& gegenfeld, const char* satz,
                            const std::string& zeitraum, const std::string& zeilenIndex,
                            const std::string& lfdNr, std::int32_t id);
bool meldeFeldOhneGegenfelder(const std::string& feld, const std::string& gegenfeld1,
                              const std::string& gegenfeld2, const char* satz,
                              const std::string& zeitraum, const std::string& zeilenIndex,
                              const std::string& lfdNr, std::int32_t id);
bool meldeFeldOhneGegenfelderText(const char* feld, const char* gegenfeld1, const char* gegenfeld2,
                                  const char* satz, const char* zeitraum, const char* zeilenIndex,
                                  const char* lfdNr, std::int32_t id);

/// A finding on each of two fields that exclude one another.
bool meldeBeideFelder(const std::string& feldA, const std::string& feldB, const char* satz,
                      const std::string& zeitraum, const std::string& zeilenIndex,
                      const std::string& lfdNr, std::int32_t idA, std::int32_t idB);

}  // namespace tamvorin
