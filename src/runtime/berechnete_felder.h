// Fields that are computed from others. The conventions of feldzugriff.h hold.
// `ziel` is written, with two places, only when it is absent, A is present and the value is above
// 0.
#pragma once

#include <string>

namespace tamvorin {

/// (A - B) × K × faktor
void setzeBerechnetesFeldAusDrei(const std::string& ziel, const std::string& feldA,
                                 const std::string& feldB, const std::string& feldK, double faktor,
                                 const std::string& zeilenIndex, const char* satz,
                                 const std::string& zeitraum, const std::string& lfdNr);

/// (A - B - E) × K × faktor
void setzeBerechnetesFeldAusVier(const std::string& ziel, const std::string& feldA,
                                 const std::string& feldB, const std::string& feldK,
                                 const std::string& feldE, double faktor,
                                 const std::string& zeilenIndex, const char* satz,
                                 const std::string& zeitraum, const std::string& lfdNr);

}  // namespace tamvorin
