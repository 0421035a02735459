// Tests on a value that a rule has already read.
#pragma once

#include <cstdint>
#include <string>

namespace tamvorin {

inline constexpr const char* ziffern = "0123456789";

/// Only digits, points, hyphens and blanks. Otherwise false, with `*fehlercode` set to 31.
bool nurErlaubteZeichen(const std::string& text, int* fehlercode);

/// At least one digit. Otherwise false, with `*fehlercode` set to 32.
bool enthaeltZiffer(const std::string& text, int* fehlercode);

bool inSchluesselMengeA(std::int64_t code);
bool inSchluesselMengeB(std::int64_t code);

}  // namespace tamvorin
