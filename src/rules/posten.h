// The items of each total. A list is named after its total and the first year in which it holds;
// the sum rule and the items-without-total rule of those years share it. Keep the order: it is the
// order of the questions, of the additions and of the findings.
#pragma once

#include "rules/konstanten.h"

namespace tamvorin {

// clang-format off
inline constexpr Felder posten3006001Ab2002 = {
    "3003302", "3003404", "3003504", "3004402", "3003704", "3003804",
    "3005002", "3005302", "3005502", "3005702", "3102901", "3005901"};
inline constexpr Felder posten3006001Ab2007 = {
    "3003304", "3003406", "3003506", "3004402", "3003704", "3003804",
    "3005002", "3005302", "3005004", "3005702", "3102901", "3005901"};

inline constexpr Felder posten3006901Ab2002 = {
    "3006201", "3006301", "3006401",
    "3006502", "3006501", "3006601", "3006701", "3006801"};
inline constexpr Felder posten3006901Ab2004 = {
    "3006201", "3006301", "3006401", "3006503",
    "3006502", "3006501", "3006601", "3006701", "3006801"};

inline constexpr Felder posten3008901Ab1999 = {"3008701", "3008801"};
inline constexpr Felder posten3008901Ab2005 = {"3008701", "3008801", "3008803"};

inline constexpr Felder posten3008902Ab1999 = {"3008702", "3008802"};
inline constexpr Felder posten3008902Ab2005 = {"3008702", "3008802", "3008804"};

inline constexpr Felder posten3101501Ab1999 = {"3101102", "3101202", "3101302", "3101402"};
inline constexpr Felder posten3101501Ab2001 = {"3101102", "3101302", "3101304", "3101402"};
inline constexpr Felder posten3101501Ab2007 = {"3100903", "3101302", "3101304", "3101402"};

inline constexpr Felder posten3102401Ab1999 = {"3102102", "3102202", "3102302"};
inline constexpr Felder posten3102401Ab2001 = {"3102102", "3102302", "3102304"};
inline constexpr Felder posten3102401Ab2007 = {"3101702", "3102302", "3102304"};

inline constexpr Felder posten3102601Ab2004 = {"3102204", "3102308", "3102405", "3102504"};
inline constexpr Felder posten3102601Ab2005 = {"3102204", "3102308", "3102405", "3102504",
                                               "3102603"};
inline constexpr Felder posten3102601Ab2010 = {"3102206", "3102204", "3102308", "3102504"};
inline constexpr Felder posten3102601Ab2011 = {"3102206", "3102204", "3102308", "3102506",
                                               "3102504"};

inline constexpr Felder posten3102904Ab2004 = {"3102805"};

inline constexpr Felder posten3103001Ab2002 = {"3102306", "3102403", "3102502", "3102702",
                                               "3102803", "3102903"};

inline constexpr Felder posten3104201Ab2011 = {"3103801", "3103902", "3104001", "3104101"};
inline constexpr Felder posten3104601Ab2011 = {"3104401", "3104502"};
inline constexpr Felder posten3105001Ab2011 = {"3104802", "3104902"};
inline constexpr Felder posten3202102Ab2011 = {"3201902", "3202002"};

inline constexpr Felder posten3202801Ab1999 = {"3202402", "3202502", "3202602", "3202702"};
inline constexpr Felder posten3202801Ab2001 = {"3202402", "3202602", "3202702"};

inline constexpr Felder posten3203001Ab1999 = {"3202401", "3202501", "3202601", "3202701"};
inline constexpr Felder posten3203001Ab2001 = {"3202401", "3202601", "3202701"};
// clang-format on

}  // namespace tamvorin
