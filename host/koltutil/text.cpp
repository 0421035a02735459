/*
 * Provides helpers that convert case, cut, pad and replace in texts of one byte per character.
 * Each leaves its argument alone and returns a new string. Both case conversions rely on
 * `istGrossbuchstabe`, so they agree on the letters and do not depend on the locale.
 */
#include "kolt/text.h"

#include <algorithm>

namespace {

// In ISO-8859-1 each small letter lies this far behind its capital.
constexpr int abstandZumKleinbuchstaben = 0x20;

// The multiplication sign lies among the capitals; without the exception it and the division sign,
// 0xF7, would be converted into each other. The range ends at 0xDE, so ß (0xDF) stays as it is.
bool istGrossbuchstabe(int code) {
  constexpr int malzeichen = 0xD7;
  return (code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != malzeichen);
}

}  // namespace

std::string toupper(const std::string& text) {
  std::string ergebnis = text;
  for (char& zeichen : ergebnis) {
    // The cast keeps bytes above 0x7F positive: ä is 0xE4, less 0x20 gives 0xC4, which is Ä.
    const int gross = static_cast<unsigned char>(zeichen) - abstandZumKleinbuchstaben;
    if (istGrossbuchstabe(gross)) {
      zeichen = static_cast<char>(gross);
    }
  }
  return ergebnis;
}

std::string tolower(const std::string& text) {
  std::string ergebnis = text;
  for (char& zeichen : ergebnis) {
    if (const int code = static_cast<unsigned char>(zeichen); istGrossbuchstabe(code)) {
      zeichen = static_cast<char>(code + abstandZumKleinbuchstaben);
    }
  }
  return ergebnis;
}

std::string reverse(const std::string& text) { return {text.rbegin(), text.rend()}; }

std::string left(const std::string& text, const std::string& trenner) {
  // Without the separator `find` gives `npos`, and the whole text is returned.
  return text.substr(0, text.find(trenner));
}

std::string formatRight(const std::string& text, std::uint32_t laenge, char fuellzeichen) {
  // The filling goes behind the text; a text that is already long enough is not cut.
  return text.size() < laenge ? text + std::string(laenge - text.size(), fuellzeichen) : text;
}

std::string removeSpecialChars(const std::string& text, char zeichen) {
  std::string ergebnis = text;
  std::erase(ergebnis, zeichen);
  return ergebnis;
}

std::string replacePattern(const std::string& text, const std::string& muster,
                           const std::string& ersatz) {
  // An empty pattern would be found at `rest` again and again, and the loop would not end.
  if (muster.empty()) {
    return text;
  }
  std::string ergebnis;
  std::size_t rest = 0;
  for (auto fund = text.find(muster); fund != std::string::npos; fund = text.find(muster, rest)) {
    ergebnis.append(text, rest, fund - rest).append(ersatz);
    // The search goes on behind the match, so inserted text is not searched: "aaa" with "aa"
    // replaced by "b" gives "ba".
    rest = fund + muster.size();
  }
  return ergebnis.append(text, rest);
}
