// Comparisons of a value `a` with a reference `b`. Every bound is exclusive; a NaN equals nothing.
#pragma once

#include <cstdint>

#include "kolt/kolt_number.h"

namespace tamvorin {

/// Within 0.001.
bool istGleich(double a, double b);
bool istGleichDouble(double a, double b);
/// Within 2.01 and 5.01.
bool istGleichToleranz201(double a, double b);
bool istGleichToleranz501(double a, double b);

/// Within 3 and 6.
bool istGleichToleranz3(std::int64_t a, std::int64_t b);
bool istGleichToleranz6(std::int64_t a, std::int64_t b);

/// Within 0,02, after `a` has been rounded to two places. The caller's `a` stays rounded.
bool istGleichBetrag(KoltNumber& a, const KoltNumber& b);
/// `a`, rounded up or down to a whole number, is `b`.
bool istGleichGerundet(const KoltNumber& a, const KoltNumber& b);
/// Within 6.
bool istGleichZahl(const KoltNumber& a, const KoltNumber& b);

}  // namespace tamvorin
