#pragma once

#include <compare>
#include <string>

#include "kolt/text.h"

/// The case type: a number such as 50, or a name such as "LSTB".
struct Unterfallart {
  /// The code of a case type that is known by its text only.
  static constexpr int nurText = -99;

  explicit Unterfallart(int code) : code(code), text(int2String(code)) {}
  explicit Unterfallart(const char* name) : code(nurText), text(name) {
    if (isNumeric(text)) {
      code = string2Int(text);
    }
  }

  /// -1, 0 or 1. By code where both sides have one, else by text without regard to case.
  int compare(const Unterfallart& andere) const {
    const auto ordnung = code != nurText && andere.code != nurText
                             ? code <=> andere.code
                             : tolower(text) <=> tolower(andere.text);
    if (std::is_eq(ordnung)) {
      return 0;
    }
    return std::is_lt(ordnung) ? -1 : 1;
  }

  bool operator<(const Unterfallart& andere) const { return compare(andere) < 0; }

  int code;
  std::string text;
};
