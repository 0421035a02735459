// The hand-kept list of value formats, and which type character has which of them.
#pragma once

#include <cstdint>

#include "feldinfo/stammdaten/ableitung.h"

namespace tamVorin::stammdaten {
namespace format {

// Not above 0, so `satzFuer` leaves `maxLaenge` empty.
inline constexpr std::int32_t ohneLaenge = -1;
inline constexpr std::string_view ohneVorzeichen = "OhneVorzeichen";
inline constexpr std::string_view nurMinus = "NurMinusVorzeichen";

// Without a pattern, `muster` stays empty. A positive length also becomes the record's `maxLaenge`
// text, so 20 gives "20".
constexpr t_feldformat fuerText(std::int32_t laenge, std::string_view muster = "") {
  t_feldformat format{.typ = FormatTyp::text, .laenge = laenge};
  schreibe(format.muster, muster);
  return format;
}

// Members not named here keep their defaults. An 'N' as `kennzeichen2` makes `satzFuer` set
// `fuehrende0` to 0: formats 2 and 12 differ only in this. The third number parameter is -1 for
// plain numbers and 12 for both money types.
constexpr t_feldformat fuerZahl(FormatTyp typ, std::string_view vorzeichen, int nachkommastellen,
                                char kennzeichen1, char kennzeichen2) {
  t_feldformat format{.typ = typ,
                      .laenge = ohneLaenge,
                      .zahlParameter1 = nachkommastellen,
                      .zahlParameter2 = -1,
                      .zahlParameter3 = typ == FormatTyp::zahl ? -1 : 12,
                      .zahlKennzeichen1 = kennzeichen1,
                      .zahlKennzeichen2 = kennzeichen2};
  // `schreibe` appends, so the field must still be empty; a text that leaves no room for its NUL
  // stops compilation.
  schreibe(format.vorzeichen, vorzeichen);
  return format;
}

// The length keeps its negative default, so records with a date format get no `maxLaenge`.
constexpr t_feldformat fuerDatum(FormatTyp typ, std::string_view datumsformat) {
  t_feldformat format{.typ = typ};
  schreibe(format.datumsformat, datumsformat);
  return format;
}

// Each value may have at most 10 characters, as the fields hold 11 with the NUL.
constexpr t_feldformat fuerJaNein(std::string_view jaWert, std::string_view neinWert) {
  t_feldformat format{.typ = FormatTyp::jaNein};
  schreibe(format.jaWert, jaWert);
  schreibe(format.neinWert, neinWert);
  return format;
}

// Names a predefined format instead of giving a pattern; the length is still passed on to the
// record.
constexpr t_feldformat fuerVordefiniert(std::string_view name, std::int32_t laenge) {
  t_feldformat format{.typ = FormatTyp::vordefiniert, .laenge = laenge};
  schreibe(format.vordefiniert, name);
  return format;
}

/// A format's number is its position, so add new ones at the end.
// clang-format off
inline constexpr t_feldformat alle[] = {
    /*  0 */ fuerText(ohneLaenge),
    /*  1 */ fuerJaNein("1", "2"),
    /*  2 */ fuerZahl(FormatTyp::zahl, ohneVorzeichen, 0, 'Y', 'Y'),
    /*  3 */ fuerDatum(FormatTyp::datumBereich, "TT.MM-TT.MM"),
    /*  4 */ fuerZahl(FormatTyp::zahl, nurMinus, 0, 'Y', 'Y'),
    /*  5 */ fuerText(20),
    /*  6 */ fuerText(60),
    /*  7 */ fuerText(1, "X"),
    /*  8 */ fuerZahl(FormatTyp::zahl, nurMinus, 2, 'Y', 'Y'),
    /*  9 */ fuerZahl(FormatTyp::zahl, ohneVorzeichen, 2, 'Y', 'Y'),
    /* 10 */ fuerDatum(FormatTyp::datum, "TT.MM.JJJJ"),
    /* 11 */ fuerText(ohneLaenge, "\\d+"),
    /* 12 */ fuerZahl(FormatTyp::zahl, ohneVorzeichen, 0, 'Y', 'N'),
    /* 13 */ fuerZahl(FormatTyp::zahl, nurMinus, 0, 'Y', 'N'),
    /* 14 */ fuerZahl(FormatTyp::zahl, nurMinus, 2, 'Y', 'N'),
    /* 15 */ fuerZahl(FormatTyp::zahl, ohneVorzeichen, 2, 'Y', 'N'),
    /* 16 */ fuerText(34),
    /* 17 */ fuerText(11),
    /* 18 */ fuerDatum(FormatTyp::datum, "TT.MM."),
    /* 19 */ fuerZahl(FormatTyp::zahl, ohneVorzeichen, 0, 'N', 'N'),
    /* 20 */ fuerZahl(FormatTyp::geldOhneCent, nurMinus, 0, 'Y', 'N'),
    /* 21 */ fuerZahl(FormatTyp::geldMitCent, nurMinus, 2, 'Y', 'N'),
    /* 22 */ fuerZahl(FormatTyp::geldMitCent, ohneVorzeichen, 2, 'Y', 'N'),
    /* 23 */ fuerZahl(FormatTyp::geldOhneCent, ohneVorzeichen, 0, 'N', 'N'),
    /* 24 */ fuerText(10, "[0-9]+[0-9. -]*"),
    /* 25 */ fuerText(8, "\\d+"),
    /* 26 */ fuerVordefiniert("IBAN", 34),
    /* 27 */ fuerVordefiniert("BIC", 11),
};
// clang-format on

}  // namespace format

/// From the year `ab` until the next entry of the same type character.
struct Typformat {
  // Compared with the type character of a field line, but only if that line does not name a format
  // of its own.
  char typZeichen;
  // Entries of one character must ascend by year, because `formatNummer` runs through the whole
  // table and keeps the last that fits. For 'N' in 2005 it takes 4, then 13, and skips the entry
  // from 2009, so the result is 13. In descending order it would end with 4.
  int ab;
  // A position in `format::alle`. A year before the first entry of its character has none: a 'T'
  // line in 2002 that relies on this table does not compile.
  int format;
};

// clang-format off
inline constexpr Typformat typformate[] = {
    {'N', 2000,  4}, {'N', 2003, 13}, {'N', 2009, 20},
    {'P', 2000,  8}, {'P', 2003, 14}, {'P', 2009, 21},
    {'%', 2000,  9}, {'%', 2003, 15}, {'%', 2009, 22},
    {'U', 2000,  2}, {'U', 2003, 12},
                     {'G', 2003, 19}, {'G', 2009, 23},
    {'O', 2000, 11},                  {'O', 2009, 25},
    {'X', 2000,  7},
    {'Y', 2000,  1},
    {'B', 2000,  3},
    {'D', 2000, 10},
                     {'T', 2003, 18},
    {'C', 2000,  0},
};
// clang-format on

}  // namespace tamVorin::stammdaten
