#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

#include "kolt/exception.h"
#include "kolt/latin1.h"
#include "kolt/text.h"

/// The assessment period.
class Veranlagungszeitraum {
 public:
  /// The values of `zeitraumArt`.
  static constexpr int artUnbestimmt = -1;
  static constexpr int artJahr = 0;
  static constexpr int artMitTag = 1;
  static constexpr int artMonat = 2;
  static constexpr int artQuartal = 3;
  static constexpr int artLeer = 5;
  static constexpr int artPeriode = 6;

  /// No period at all.
  Veranlagungszeitraum() : zeitraumArt(artLeer) {}

  /// Reads the digits of `zahl` against a format such as "YYYY" or "YYYYMM". A number that does
  /// not fit the format throws nothing, but sets `ungueltig`.
  Veranlagungszeitraum(int zahl, const char* format) : text(int2String(zahl)) {
    try {
      parseZeitraum(formatNumeric(text, static_cast<std::uint32_t>(std::strlen(format))), format);
    } catch (const kolt::exception::InvalidFormatException&) {
      ungueltig = 1;
    }
  }

  Veranlagungszeitraum(const Veranlagungszeitraum&) = default;
  Veranlagungszeitraum(Veranlagungszeitraum&&) = default;
  Veranlagungszeitraum& operator=(const Veranlagungszeitraum&) = default;
  Veranlagungszeitraum& operator=(Veranlagungszeitraum&&) = default;
  virtual ~Veranlagungszeitraum() = default;

  /// The constructor's parser. Y is a digit of the year, M or Z of the month, T of the day;
  /// '-', '/' and '\' stand for themselves. Expects `jahr`, `monat` and `tag` to be 0, and throws
  /// `kolt::exception::InvalidFormatException`, also when one of them does not fit an int.
  void parseZeitraum(const std::string& zeitraum, const std::string& format) {
    if (format.size() != zeitraum.size()) {
      verwirf("Ungültige String Länge"_latin1);
    }
    for (std::size_t position = 0; position < format.size(); ++position) {
      lies(zeitraum[position], format, position);
    }
    bestimmeArtUndQuartal();
    if (jahr < 1000) {
      jahr += jahr == 98 || jahr == 99 ? 1900 : 2000;
    }
  }

  int zeitraumArt = artUnbestimmt;
  int jahr = 0;
  int monat = 0;  ///< 1 to 12, or a period code: 19, 41 to 44, 51 to 54.
  int tag = 0;
  int quartal = -1;  ///< 41 to 44, or -1.
  std::string text;  ///< The number that the period was built from.
  int ungueltig = 0;

 private:
  static constexpr const char* nichtNumerisch = "Zeitraum nicht numerisch.";

  [[noreturn]] static void verwirf(const std::string& meldung) {
    throw kolt::exception::InvalidFormatException(kolt_fehlercode::ungueltigesFormat, meldung);
  }

  static void haengeAn(int& zahl, int ziffer) {
    if (zahl > (std::numeric_limits<int>::max() - ziffer) / 10) {
      verwirf(nichtNumerisch);
    }
    zahl = zahl * 10 + ziffer;
  }

  void lies(char zeichen, const std::string& format, std::size_t position) {
    const char erwartet = format[position];
    if (erwartet == '-' || erwartet == '/' || erwartet == '\\') {
      if (zeichen != erwartet) {
        verwirf("Angegebener Zeitraumstring entspricht nicht dem erwarteten Format. An Position " +
                std::to_string(position) + " wird das Trennzeichen " + erwartet + " erwartet.");
      }
      return;
    }
    if (zeichen < '0' || zeichen > '9') {
      verwirf(nichtNumerisch);
    }
    const int ziffer = zeichen - '0';
    if (erwartet == 'Y') {
      haengeAn(jahr, ziffer);
    } else if (erwartet == 'M' || erwartet == 'Z') {
      haengeAn(monat, ziffer);
    } else if (erwartet == 'T') {
      haengeAn(tag, ziffer);
    } else {
      verwirf("Ungültige Formatangabe: "_latin1 + format + " Zeichen " + erwartet +
              " nicht erlaubt in Formatangabe!");
    }
  }

  void bestimmeArtUndQuartal() {
    const int quartalDesMonats = (monat - 1) / 3 + 41;
    if (tag != 0) {
      zeitraumArt = artMitTag;
      quartal = quartalDesMonats;
    } else if (monat == 0 || monat == 19) {
      zeitraumArt = artJahr;
    } else if (monat >= 41 && monat <= 44) {
      zeitraumArt = artQuartal;
      quartal = monat;
    } else if (monat >= 51 && monat <= 54) {
      zeitraumArt = artPeriode;
      quartal = monat - 10;
    } else {
      zeitraumArt = artMonat;
      quartal = quartalDesMonats;
    }
  }
};

inline std::ostream& operator<<(std::ostream& aus, const Veranlagungszeitraum& zeitraum) {
  return aus << zeitraum.text;
}
