// Checks of a total in row 1 against its items in row 1, or with `mehrzeilig` in rows 1 to 99.
// The conventions of feldzugriff.h hold.
//
// `zeitraum` is read as the year. In 2005 and 2006 a difference of 2.01 or more is reported under
// `id2005`, unless that is 0; from 2007 one of 0.001 or more under `id2007`. Earlier years pass.
// The status is set before the report.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/feldzugriff.h"

namespace tamvorin {

// These compare only when the total and an item are present, and report through `meldeFehler`.

void pruefeSummeZweiListen(const FeldListe& plus, const FeldListe& minus, const std::string& summe,
                           const char* satz, const std::string& zeitraum, const std::string& lfdNr,
                           int* fehlerStatus, std::int32_t id2005, std::int32_t id2007,
                           bool mehrzeilig);
void pruefeSummeListe(const FeldListe& posten, const std::string& summe, const char* satz,
                      const std::string& zeitraum, const std::string& lfdNr, int* fehlerStatus,
                      std::int32_t id2005, std::int32_t id2007, bool mehrzeilig);
void pruefeSummeListeAb2007(const FeldListe& posten, const std::string& summe, const char* satz,
                            const std::string& zeitraum, const std::string& lfdNr,
                            int* fehlerStatus, std::int32_t id2007, bool mehrzeilig);
void pruefeSummeFeld(const std::string& posten, const std::string& summe, const char* satz,
                     const std::string& zeitraum, const std::string& lfdNr, int* fehlerStatus,
                     std::int32_t id2005, std::int32_t id2007, bool mehrzeilig);
void pruefeSummeFeldAb2007(const std::string& posten, const std::string& summe, const char* satz,
                           const std::string& zeitraum, const std::string& lfdNr, int* fehlerStatus,
                           std::int32_t id2007, bool mehrzeilig);

// These count a missing side as 0, and report through `meldeFehlerFeld`.

void pruefeSummeZweiListenFeld(const FeldListe& plus, const FeldListe& minus,
                               const std::string& summe, const char* satz,
                               const std::string& zeitraum, const std::string& lfdNr,
                               int* fehlerStatus, std::int32_t id2005, std::int32_t id2007,
                               bool mehrzeilig);
void pruefeSummeZweiListenAb2007(const FeldListe& plus, const FeldListe& minus,
                                 const std::string& summe, const char* satz,
                                 const std::string& zeitraum, const std::string& lfdNr,
                                 int* fehlerStatus, std::int32_t id2007, bool mehrzeilig);
void pruefeSummeListeFeld(const FeldListe& posten, const std::string& summe, const char* satz,
                          const std::string& zeitraum, const std::string& lfdNr, int* fehlerStatus,
                          std::int32_t id2005, std::int32_t id2007, bool mehrzeilig);

/// Reports nothing and knows no years. False only when the total and an item are present and the
/// doubles differ at all, so 0,1 + 0,2 is not 0,3.
bool pruefeZeilensummeExakt(const kolt::data::KoltSteuerFallBase& fall, const char* satz,
                            const std::string& zeitraum, const std::string& summe,
                            const std::string& posten, std::uint32_t lfdNr,
                            std::uint32_t anzahlZeilen);

}  // namespace tamvorin
