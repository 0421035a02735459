#pragma once

#include <string_view>

namespace kolt::host {

/// The number with which a text begins: blanks, a sign, digits, and a decimal comma with digits.
/// Each of these may be missing. The views point into the text.
struct Zahlenanfang {
  bool negativ = false;
  std::string_view vorkomma;
  std::string_view nachkomma;
};

Zahlenanfang liesZahlenanfang(std::string_view text);

/// True for an optional '-', digits, and optionally ',' and digits.
bool istZahlentext(std::string_view text);

}  // namespace kolt::host
