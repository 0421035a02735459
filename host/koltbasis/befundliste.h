/*
 * Declares a collector that is handed over as a result object and afterwards read through its list
 * of findings. The overloads differ only in how they name fields; a private helper stores them
 * alike.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kolt/pruef_ergebnis.h"

namespace kolt::host {

/// One finding. Without a field, both numbers are 0.
struct Befund {
  std::int32_t id;
  std::string regel;
  // Empty for a finding without a field, one entry for a single field, otherwise in the order of
  // the reported list.
  std::vector<std::string> felder;
  std::int32_t lfdNr;
  std::int32_t zeile;

  // Compares all five members, so the order of the fields counts too.
  bool operator==(const Befund&) const = default;
};

/// Keeps the findings in the order of reporting.
class Befundliste : public PruefErgebnis {
 public:
  bool addFehler(const RegelId& regel, const PruefErgebnisId& id, const std::string&) override;
  bool addFehler(const RegelId& regel, const PruefErgebnisId& id, std::int32_t,
                 const std::string& feldKennung, std::int32_t lfdNr, std::int32_t zeilenIndex,
                 const std::string&) override;
  bool addFehler(const RegelId& regel, const PruefErgebnisId& id, const FeldSchluesselListe& felder,
                 std::int32_t, std::int32_t lfdNr, std::int32_t zeilenIndex,
                 const std::string&) override;

  std::vector<Befund> befunde;

 private:
  bool merke(const RegelId& regel, const PruefErgebnisId& id, std::vector<std::string> felder,
             std::int32_t lfdNr, std::int32_t zeilenIndex);
};

}  // namespace kolt::host
