/*
 * Converts between the text of a KEY and a field key, in both directions. Parts left out stand for
 * 1 when read and are dropped again when written.
 */
#include "cli/schluessel.h"

#include <algorithm>

#include "cli/ausgabe.h"
#include "koltplugin/geladenes_plugin.h"

namespace kolt::host {

FeldSchluessel liesSchluessel(std::string_view text) {
  std::string_view rest = text;
  const auto naechstesStueck = [&] {
    const std::string_view stueck = rest.substr(0, rest.find('/'));
    rest.remove_prefix(stueck.size());
    return stueck;
  };
  // With nothing left the number is 1, but "ID/" still holds a slash, leaves an empty number and
  // is refused.
  const auto naechsteNummer = [&]() -> std::optional<std::uint32_t> {
    if (rest.empty()) {
      return 1;
    }
    rest.remove_prefix(1);
    return liesZahl<std::uint32_t>(naechstesStueck());
  };

  const std::string id(naechstesStueck());
  const auto zeile = naechsteNummer();
  const auto lfdNr = naechsteNummer();
  // A fourth part stays in the rest and makes the key malformed.
  if (id.size() != 7 || !isNumeric(id) || !zeile || !lfdNr || !rest.empty()) {
    throw HostFehler(zitiert(text) +
                     ": malformed key; expected ID, ID/ROW or ID/ROW/LFDNR, with seven digits as "
                     "the ID and numbers that fit 32 bits");
  }
  return {0, id, *zeile, *lfdNr};
}

std::string schluesselText(const FeldSchluessel& schluessel) {
  std::string text = schluessel.feldKennung;
  // The row must be written even when it is 1 if a running number follows: row 1, number 3 gives
  // ID/1/3.
  if (schluessel.zeilenIndex != 1 || schluessel.lfdNr != 1) {
    text += '/' + std::to_string(schluessel.zeilenIndex);
  }
  if (schluessel.lfdNr != 1) {
    text += '/' + std::to_string(schluessel.lfdNr);
  }
  return text;
}

}  // namespace kolt::host
