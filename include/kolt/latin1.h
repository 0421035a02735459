#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace kolt {

/// A UTF-8 literal, recoded to ISO-8859-1 while compiling.
template <std::size_t N>
struct Latin1Literal {
  std::array<char, N> zeichen{};

  // NOLINTNEXTLINE(google-explicit-constructor): a literal operator needs the conversion.
  constexpr Latin1Literal(const char (&utf8)[N]) {
    for (std::size_t von = 0, nach = 0; von < N; ++von, ++nach) {
      unsigned code = static_cast<unsigned char>(utf8[von]);
      if (code == 0xC2 || code == 0xC3) {
        code = (code & 0x03U) << 6U | (static_cast<unsigned char>(utf8[++von]) & 0x3FU);
      } else if (code > 0x7F) {
        throw std::invalid_argument("a character outside ISO-8859-1");
      }
      zeichen[nach] = static_cast<char>(code);
    }
  }
};

}  // namespace kolt

/// `"Prüfung"_latin1` is that text in ISO-8859-1, NUL-terminated and with static storage.
/// A character that ISO-8859-1 lacks does not compile. (Clang 14 crashes on a `std::vector`
/// variable that is initialised with such literals: use an array there.)
template <kolt::Latin1Literal text>
constexpr const char* operator""_latin1() {
  return text.zeichen.data();
}
