#include "runtime/wertpruefungen.h"

#include <algorithm>
#include <array>

namespace tamvorin {

bool nurErlaubteZeichen(const std::string& text, int* fehlercode) {
  if (text.find_first_not_of("0123456789.- ") == std::string::npos) {
    return true;
  }
  *fehlercode = 31;
  return false;
}

bool enthaeltZiffer(const std::string& text, int* fehlercode) {
  if (text.find_first_of(ziffern) != std::string::npos) {
    return true;
  }
  *fehlercode = 32;
  return false;
}

bool inSchluesselMengeA(std::int64_t code) {
  constexpr auto menge = std::to_array<std::int64_t>(
      {31, 32, 34, 35, 37, 41, 42, 43, 44, 49, 51, 59, 61, 71, 72, 73, 74, 79, 81, 82, 91, 99});
  return std::ranges::find(menge, code) != menge.end();
}

bool inSchluesselMengeB(std::int64_t code) {
  return (code >= 20 && code <= 29) || code == 92 || code == 99;
}

}  // namespace tamvorin
