// The types in which a rule states its constants.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>

namespace tamvorin {

/// The result id under which a rule reports.
using Id = std::int32_t;

/// The years in which a rule runs, both ends included.
struct Jahre {
  int von = std::numeric_limits<int>::min();
  int bis = std::numeric_limits<int>::max();
};

inline constexpr Jahre alleJahre;
constexpr Jahre jahre(int von, int bis) { return {von, bis}; }
constexpr Jahre nur(int jahr) { return {jahr, jahr}; }
constexpr Jahre ab(int jahr) { return {.von = jahr}; }

/// A field id. It is written as a literal, and anything but seven digits does not compile.
class FeldId {
 public:
  static constexpr std::size_t laenge = 7;

  // NOLINTNEXTLINE(google-explicit-constructor): rules spell a field as a plain literal.
  consteval FeldId(const char (&kennung)[laenge + 1]) : kennung_(kennung) {
    if (!std::all_of(kennung, kennung + laenge, [](char c) { return c >= '0' && c <= '9'; })) {
      throw std::invalid_argument("a field id has seven digits");
    }
  }

  const char* literal() const { return kennung_; }
  std::string text() const { return {kennung_, laenge}; }

 private:
  const char* kennung_;
};

/// Fields in the order in which a rule asks for them and reports them.
using Felder = std::initializer_list<FeldId>;

}  // namespace tamvorin
