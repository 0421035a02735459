/*
 * Turns each of the three ways to report an error into one entry of the same shape. All overloads
 * end in merke, which appends to the public list; message texts are dropped on the way.
 */
#include "koltbasis/befundliste.h"

#include <utility>

PruefErgebnis::~PruefErgebnis() = default;

namespace kolt::host {

bool Befundliste::addFehler(const RegelId& regel, const PruefErgebnisId& id, const std::string&) {
  return merke(regel, id, {}, 0, 0);
}

bool Befundliste::addFehler(const RegelId& regel, const PruefErgebnisId& id, std::int32_t,
                            const std::string& feldKennung, std::int32_t lfdNr,
                            std::int32_t zeilenIndex, const std::string&) {
  return merke(regel, id, {feldKennung}, lfdNr, zeilenIndex);
}

bool Befundliste::addFehler(const RegelId& regel, const PruefErgebnisId& id,
                            const FeldSchluesselListe& felder, std::int32_t, std::int32_t lfdNr,
                            std::int32_t zeilenIndex, const std::string&) {
  // Only the identifiers are taken from the keys; row and running number come from the arguments
  // and hold for the whole finding.
  std::vector<std::string> kennungen;
  kennungen.reserve(felder.liste.size());
  for (const FeldSchluessel& feld : felder.liste) {
    kennungen.push_back(feld.feldKennung);
  }
  return merke(regel, id, std::move(kennungen), lfdNr, zeilenIndex);
}

bool Befundliste::merke(const RegelId& regel, const PruefErgebnisId& id,
                        std::vector<std::string> felder, std::int32_t lfdNr,
                        std::int32_t zeilenIndex) {
  befunde.push_back({id.id, regel.text, std::move(felder), lfdNr, zeilenIndex});
  // Reports success each time, and a repeated finding is stored again.
  return true;
}

}  // namespace kolt::host
