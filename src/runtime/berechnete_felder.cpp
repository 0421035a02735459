/*
 * Fills a target field from three or four other fields of the same row and running number. Both
 * public functions pass their arguments to one helper, which tests, reads, computes and writes.
 * They differ only in `feldE`, where a null pointer makes the term 0.
 */
#include "runtime/berechnete_felder.h"

#include "runtime/vorhandensein.h"

namespace tamvorin {
namespace {

/// `feldE` may be null.
void setzeBerechnetesFeld(const std::string& ziel, const std::string& feldA,
                          const std::string& feldB, const std::string& feldK,
                          const std::string* feldE, double faktor, const std::string& zeile,
                          const char* satz, const std::string& zeitraum, const std::string& lfdNr) {
  // Stops before anything is read or written, so a value already given is never replaced.
  if (!feldFehltFeldVorhanden(ziel, zeile, feldA, zeile, satz, zeitraum, lfdNr)) {
    return;
  }
  // Only A was tested for presence; B, K and E are read without a test.
  const double a = holeWertDouble(satz, zeitraum, feldA, zeile, lfdNr);
  const double b = holeWertDouble(satz, zeitraum, feldB, zeile, lfdNr);
  const double k = holeWertDouble(satz, zeitraum, feldK, zeile, lfdNr);
  const double e = feldE != nullptr ? holeWertDouble(satz, zeitraum, *feldE, zeile, lfdNr) : 0.0;
  // With A 1000, B 200, E 50, K 3 and a factor of 0.01 the value is 22.5. The test sees the
  // unrounded value, so 0.004 is still written.
  if (const double wert = (a - b - e) * k * faktor; wert > 0) {
    setzeFeldWert(satz, zeitraum, ziel, zeile, lfdNr, "N", "R", double2String(wert, 2));
  }
}

}  // namespace

void setzeBerechnetesFeldAusDrei(const std::string& ziel, const std::string& feldA,
                                 const std::string& feldB, const std::string& feldK, double faktor,
                                 const std::string& zeilenIndex, const char* satz,
                                 const std::string& zeitraum, const std::string& lfdNr) {
  setzeBerechnetesFeld(ziel, feldA, feldB, feldK, nullptr, faktor, zeilenIndex, satz, zeitraum,
                       lfdNr);
}

void setzeBerechnetesFeldAusVier(const std::string& ziel, const std::string& feldA,
                                 const std::string& feldB, const std::string& feldK,
                                 const std::string& feldE, double faktor,
                                 const std::string& zeilenIndex, const char* satz,
                                 const std::string& zeitraum, const std::string& lfdNr) {
  setzeBerechnetesFeld(ziel, feldA, feldB, feldK, &feldE, faktor, zeilenIndex, satz, zeitraum,
                       lfdNr);
}

}  // namespace tamvorin
