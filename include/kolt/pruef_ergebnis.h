#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "kolt/feld_schluessel.h"
#include "kolt/text.h"

/// The result id of a finding.
struct PruefErgebnisId {
  explicit PruefErgebnisId(std::int32_t id) : text(long2String(id)), id(id) {}

  std::string text;
  std::int32_t id;
};

/// The rule that reports a finding, by number or by name. A named rule has the number 0.
struct RegelId {
  explicit RegelId(int id) : id(id), text(long2String(id)) {}
  explicit RegelId(std::string name) : text(std::move(name)) {}

  int id = 0;
  std::string text;
};

/// The host's collector of the findings of one check. Each call adds one finding.
class PruefErgebnis {
 public:
  virtual ~PruefErgebnis();

  /// A finding without a field.
  virtual bool addFehler(const RegelId& regel, const PruefErgebnisId& id,
                         const std::string& text) = 0;

  /// A finding on one field occurrence.
  virtual bool addFehler(const RegelId& regel, const PruefErgebnisId& id, std::int32_t zusatz,
                         const std::string& feldKennung, std::int32_t lfdNr,
                         std::int32_t zeilenIndex, const std::string& text) = 0;

  /// A finding on all fields of a list. -1 stands for any running number or any row.
  virtual bool addFehler(const RegelId& regel, const PruefErgebnisId& id,
                         const FeldSchluesselListe& felder, std::int32_t zusatz, std::int32_t lfdNr,
                         std::int32_t zeilenIndex, const std::string& text) = 0;
};
