/*
 * Builds lists of field keys from text separated by semicolons. Each piece becomes a key with row
 * 1 and running number 1, appended to what the list already holds.
 */
#include "kolt/feld_schluessel.h"

#include <algorithm>
#include <string_view>

namespace {

void haengeAn(std::vector<FeldSchluessel>& liste, std::string_view text) {
  // Without this, the loop would add one key with an empty identifier.
  if (text.empty()) {
    return;
  }
  liste.reserve(liste.size() + static_cast<std::size_t>(std::ranges::count(text, ';')) + 1);
  // The bound is inclusive, so "a;b;" yields a, b and an empty last key.
  for (std::size_t anfang = 0; anfang <= text.size();) {
    const std::size_t ende = std::min(text.find(';', anfang), text.size());
    liste.emplace_back(0, std::string(text.substr(anfang, ende - anfang)), 1, 1);
    anfang = ende + 1;
  }
}

}  // namespace

FeldSchluesselListe::FeldSchluesselListe(const FeldSchluessel& schluessel) : liste{schluessel} {}

FeldSchluesselListe::~FeldSchluesselListe() = default;

void FeldSchluesselListe::parseFeldSchluesselListe(const char* text) { haengeAn(liste, text); }

void FeldSchluesselListe::parseFeldSchluesselListe(const std::string& text) {
  haengeAn(liste, text);
}
