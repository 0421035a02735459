// The host's checks over several fields of a case (libkoltbasis).
#pragma once

#include <cstdint>
#include <string>

#include "kolt/feld_schluessel.h"
#include "kolt/steuer_fall.h"

/// How many fields of the list are present.
std::uint32_t getAnzahl(const SteuerFallFeldWerte& fall, const FeldSchluesselListe& felder,
                        std::uint32_t lfdNr, std::uint32_t zeilenIndex);

/// What `getAnzahl` answers when all fields of the list are present.
std::uint32_t getAlle(const SteuerFallFeldWerte& fall, const FeldSchluesselListe& felder,
                      std::uint32_t lfdNr, std::uint32_t zeilenIndex);

/// With -9 and -1 as the last arguments: true when all fields of the list are present.
bool checkFeldAnzahl(const SteuerFallFeldWerte& fall, const FeldSchluesselListe& felder,
                     std::uint32_t lfdNr, std::uint32_t zeilenIndex, std::int32_t, std::int32_t);

/// Despite its name, **false** when items are given and their total is not.
bool checkSummeNichtAngegeben(const SteuerFallFeldWerte& fall, const std::string& summe,
                              const FeldSchluesselListe& posten, std::uint32_t lfdNr,
                              std::uint32_t zeileVon, std::uint32_t zeileBis);

/// True when the total is given and is not the sum of its items.
bool checkSummeNichtKorrektBerechnet(const SteuerFallFeldWerte& fall, const std::string& summe,
                                     const FeldSchluesselListe& posten, std::uint32_t lfdNr,
                                     std::uint32_t zeileVon, std::uint32_t zeileBis);

/// True when `a` is present and `b` is not.
bool checkAandNotB(const SteuerFallFeldWerte& fall, const FeldSchluessel& a,
                   const FeldSchluessel& b);
