#include "runtime/namenskuerzel.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "kolt/latin1.h"
#include "kolt/text.h"

namespace tamvorin {
namespace {

constexpr std::string_view tabellenEnde = "#END#";

// A word is removed wherever it stands, also inside another, so an early word can keep a later one
// from ever matching ("UNI", "UNIVERSAL"). Do not reorder: substitute tax numbers that have been
// issued depend on it.
// clang-format off
constexpr std::array<std::string_view, 67> firmenWortTabelle = {
    "& PARTNER", "& SÖHNE AG"_latin1, "AKTIENGESELLSCHAFT", "ARBEITSGEMEINSCHAFT",
    "ARCHITEKTENGEMEINSCHAFT", "ARGE", "AUTOHAUS", "BAVARIA", "BAYERISCHE", "BGB-GESELLSCHAFT",
    "DR.", "DRES.", "ERBENGEMEINSCHAFT", "FIRMA", "FOND", "FONDS", "GBR", "GDBR", "GEBR.",
    "GEBRÜDER"_latin1, "GEMEINDE", "GEMEINSCHAFT", "GMBH", "GMBH & CO KG", "HAUSGEMEINSCHAFT",
    "HAUSVERWALTUNG", "IMMOBILIENFOND", "IMMOBILIENGESELLSCHAFT", "KANZLEI", "KG", "KLINIKUM",
    "LABORGEMEINSCHAFT", "MARKT", "MIETPOOLGESELLSCHAFT", "MODERNISIERUNG", "NORDBAYERISCHE",
    "NORDDEUTSCHE", "OBJEKTGESELLSCHAFT", "RADIO", "SANIERUNG", "SANIERUNGSOBJEKT",
    "SOZIETÄT"_latin1, "STADT", "STEUERBERATER", "STEUERBERATUNGSGESELLSCHAFT", "STUDIO",
    "SÜDBAYERISCHE"_latin1, "SÜDDEUTSCHE"_latin1, "SÜDMILCH"_latin1, "TERRA", "TERRAPLAN",
    "THESAURUS", "UNI", "UNIVERSA", "UNIVERSAL", "VEREIN DER", "VEREIN FÜR"_latin1, "VERLAG",
    "VERMIETUNGSPOOL", "VERMÖGENSVERWALTUNG"_latin1, "VERWALTUNGSGESELLSCHAFT", "WOHNBAU",
    "WOHNUNGSEIGENTÜMERGEMEINSCHAFT"_latin1, "WOHNUNGSEIGENTÜMER-GEMEINSCHAFT"_latin1, "ZWECKBAU",
    "ZWECKVERBAND",
    tabellenEnde};
// clang-format on
static_assert(firmenWortTabelle.back() == tabellenEnde);

/// Replaces `wort`, which must not end in a blank, until it no longer occurs. A name can have any
/// length, so this takes one pass. It looks for the word at the end of what it has kept, because a
/// new blank can complete a word that has a blank in it.
void ersetzeDurchLeerzeichen(std::string& name, std::string_view wort) {
  auto ende = name.begin();
  for (const char zeichen : name) {
    *ende++ = zeichen;
    if (zeichen == wort.back() && std::string_view(name.begin(), ende).ends_with(wort)) {
      ende -= std::ssize(wort);
      *ende++ = ' ';
    }
  }
  name.erase(ende, name.end());
}

std::string ohneFirmenWoerter(std::string name) {
  for (const std::string_view wort : firmenWortTabelle) {
    if (wort == tabellenEnde) {
      break;
    }
    ersetzeDurchLeerzeichen(name, wort);
  }
  return name;
}

void ergaenze(std::string& kuerzel, std::size_t laenge, const std::string& name,
              std::string_view buchstaben) {
  for (const char zeichen : name) {
    if (kuerzel.size() < laenge && buchstaben.find(zeichen) != std::string_view::npos) {
      kuerzel += zeichen;
    }
  }
}

}  // namespace

std::string erzeugeNamensKuerzel(const std::string& name, int laenge) {
  std::string kern = ohneFirmenWoerter(toupper(name));
  for (const char trenner : {' ', '-', '.'}) {
    kern = removeSpecialChars(kern, trenner);
  }
  kern = replacePattern(kern, "SCH", "Y");

  const auto stellen = static_cast<std::uint32_t>(std::max(laenge, 0));
  std::string kuerzel;
  ergaenze(kuerzel, stellen, kern, "BCDFGHJKLMNPQRSTVWXYZ");
  ergaenze(kuerzel, stellen, reverse(kern), "AEIOU");
  return formatRight(kuerzel, stellen, 'X');
}

}  // namespace tamvorin
