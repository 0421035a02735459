// The fixed-layout records into which a check copies data of its case.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "kolt/steuer_fall.h"
#include "runtime/steuer_id_satz.h"

namespace tamvorin {

/// The header data of a case. Each text is cut to fit and ends with a NUL, except `angabe5`, which
/// may use all of its five bytes.
struct DBEndsV {
  char satzart[5];
  char jahr[5];
  char fallKennung[2];
  char steuernummer[14];
  char kennung2[12];
  char kennung3[12];
  char zeitraum[5];
  char unterfallart[3];
  char vorsatzKennung[3];
  char datum2[9];
  char uhrzeit2[7];
  char datum1[9];
  char uhrzeit1[7];
  char angabe2[6];
  char lieferant1[46];
  char lieferant2[31];
  char lieferant3[6];
  char lieferant4[30];
  char angabe3[51];
  char angabe1[10];
  char angabe11[9];
  char angabe5[5];
  char angabe4[11];
  char angabe8[11];
  char angabe9[291];
  char freitext[3001];
};

// clang-format off
static_assert(
    offsetof(DBEndsV, jahr) == 5 &&              offsetof(DBEndsV, fallKennung) == 10 &&
    offsetof(DBEndsV, steuernummer) == 12 &&     offsetof(DBEndsV, kennung2) == 26 &&
    offsetof(DBEndsV, kennung3) == 38 &&         offsetof(DBEndsV, zeitraum) == 50 &&
    offsetof(DBEndsV, unterfallart) == 55 &&     offsetof(DBEndsV, vorsatzKennung) == 58 &&
    offsetof(DBEndsV, datum2) == 61 &&           offsetof(DBEndsV, uhrzeit2) == 70 &&
    offsetof(DBEndsV, datum1) == 77 &&           offsetof(DBEndsV, uhrzeit1) == 86 &&
    offsetof(DBEndsV, angabe2) == 93 &&          offsetof(DBEndsV, lieferant1) == 99 &&
    offsetof(DBEndsV, lieferant2) == 145 &&      offsetof(DBEndsV, lieferant3) == 176 &&
    offsetof(DBEndsV, lieferant4) == 182 &&      offsetof(DBEndsV, angabe3) == 212 &&
    offsetof(DBEndsV, angabe1) == 263 &&         offsetof(DBEndsV, angabe11) == 273 &&
    offsetof(DBEndsV, angabe5) == 282 &&         offsetof(DBEndsV, angabe4) == 287 &&
    offsetof(DBEndsV, angabe8) == 298 &&         offsetof(DBEndsV, angabe9) == 309 &&
    offsetof(DBEndsV, freitext) == 600 &&        sizeof(DBEndsV) == 3601);
// clang-format on

/// Writes every field of `satz`.
void fuelleDBEndsV(const kolt::data::KoltSteuerFallBase& fall, DBEndsV* satz);

std::unique_ptr<SteuerIdSatz> erzeugeSteuerIdSatz(const kolt::data::KoltSteuerFallBase& fall);

/// The display form of the first 13 characters of a tax number.
std::string formatiereSteuernummer(const std::string& steuerNummer);

}  // namespace tamvorin
