/*
 * Keeps a copy of a calendar time and formats it with `strftime` patterns.
 */
#include "kolt/kolt_date.h"

#include <array>

KoltDate::KoltDate(const std::tm& zeit) : zeit_(zeit) {}

KoltDate::~KoltDate() = default;

std::string KoltDate::getFormatted(const std::string& format) const {
  std::array<char, 128> puffer{};
  // `strftime` returns 0 when the result does not fit, which gives an empty text.
  return {puffer.data(), std::strftime(puffer.data(), puffer.size(), format.c_str(), &zeit_)};
}
