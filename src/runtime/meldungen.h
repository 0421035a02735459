// How rules report findings. The conventions of feldzugriff.h hold.
// `id` is the result id. Only what is handed `fehlerStatus` sets it; else that is the rule's job.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/feldzugriff.h"

namespace tamvorin {

/// One finding on one field, or on several joined by ";". The row "??" and the running number
/// "?????" stand for any. Answers what the collector answered.
bool meldeFehler(const char* satz, const std::string& zeitraum, const std::string& felder,
                 const std::string& zeilenIndex, const std::string& lfdNr, std::int32_t id,
                 std::int32_t);

/// Like `meldeFehler`, but for exactly one field and without wildcards.
bool meldeFehlerFeld(const char* satz, const std::string& zeitraum, const std::string& feldKennung,
                     const std::string& zeilenIndex, const std::string& lfdNr, std::int32_t id,
                     std::int32_t);

/// One finding on one field, under a rule name that may be empty.
void meldeUnterNamen(PruefErgebnis& ergebnis, const std::string& regelName, std::int32_t id,
                     const std::string& feldKennung, std::int32_t lfdNr = 1,
                     std::int32_t zeilenIndex = 1);

/// One finding per key, always in row 1 of running number 1.
void meldeAlleFelder(const FeldSchluesselListe& felder, std::int32_t id, PruefErgebnis& ergebnis);

// The direct checks answer true when there is nothing to report. Otherwise they report the missing
// field and then set the status.

bool pruefeFeldAngegeben(const kolt::data::KoltSteuerFallBase& fall, PruefErgebnis& ergebnis,
                         std::int32_t id, int* fehlerStatus, const std::string& feldKennung,
                         std::int32_t lfdNr, std::int32_t zeilenIndex);

/// Items in one row need their total, which is reported in that row.
bool pruefeSummeAngegeben(const SteuerFallFeldWerte& fall, PruefErgebnis& ergebnis, std::int32_t id,
                          int* fehlerStatus, const std::string& summe,
                          const FeldSchluesselListe& posten, std::uint32_t lfdNr,
                          std::uint32_t zeilenIndex);

/// Items in a range of rows, or in any row, need their total, which is reported in row 1.
bool pruefeSummeAngegebenBereich(const SteuerFallFeldWerte& fall, PruefErgebnis& ergebnis,
                                 std::int32_t id, int* fehlerStatus, const std::string& summe,
                                 const FeldSchluesselListe& posten, std::uint32_t lfdNr,
                                 std::uint32_t zeileVon, std::uint32_t zeileBis);
bool pruefeSummeAngegebenAlleZeilen(const SteuerFallFeldWerte& fall, PruefErgebnis& ergebnis,
                                    std::int32_t id, int* fehlerStatus, const std::string& summe,
                                    const FeldSchluesselListe& posten, std::uint32_t lfdNr);

}  // namespace tamvorin
