#include "runtime/ausgabedatei.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "kolt/dir_reader.h"
#include "kolt/text.h"

namespace tamvorin {
namespace {

/// The host's conversion does not tell when a number is too large, so this asks the library.
bool hatNachfolger(const std::string& nummer) {
  int wert = 0;
  const auto ergebnis = std::from_chars(nummer.data(), nummer.data() + nummer.size(), wert);
  return ergebnis.ec == std::errc() && wert < std::numeric_limits<int>::max();
}

}  // namespace

std::string naechsteAusgabeDatei(const std::string& verzeichnis) {
  DirReader leser(verzeichnis, "*.*");
  int naechste = 1;
  for (const std::string& name : leser.getFiles()) {
    const std::string nummer = left(name, ".");
    if (isNumeric(nummer) && hatNachfolger(nummer)) {
      naechste = std::max(naechste, string2Int(nummer) + 1);
    }
  }
  leser.clear();
  return verzeichnis + "/" + int2String(naechste) + ".out";
}

}  // namespace tamvorin
