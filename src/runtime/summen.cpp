/*
 * Adds up several fields of one row, or one field over several rows, in `double` or 64-bit
 * integers. The gated sums make a `Zeile` for the row and let `hinterTor` decide by presence
 * whether anything counts; `gewichtetOhne` builds on that and multiplies each value by a weight
 * from a list, from other fields or from a fixed rule. Integers stay in `Umlaufend` the whole way
 * and become signed only in the public function. Absent and empty fields count as zero, and the
 * case is read again at each call.
 */
#include "runtime/summen.h"

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <type_traits>

#include "runtime/vorhandensein.h"
#include "runtime/zeilen.h"

namespace tamvorin {
namespace {

/// Integers are added and multiplied as this type, where wrapping around is defined.
using Umlaufend = std::uint64_t;

// Brings a wrapped sum back to its signed value: 3 + (-5) is 3 + 18446744073709551611 =
// 18446744073709551614, which converts to -2.
std::int64_t mitVorzeichen(Umlaufend zahl) { return static_cast<std::int64_t>(zahl); }

/// Reads the fields of one row as `double` or `Umlaufend`, and adds them up.
template <class Zahl>
struct Zeile {
  // A `Zeile` holds references and a pointer, no copies, so it must not outlive the texts it was
  // made from.
  const char* satz;
  const std::string& zeitraum;
  const std::string& zeilenIndex;
  const std::string& lfdNr;

  Zahl wert(const std::string& feld) const {
    if constexpr (std::is_same_v<Zahl, double>) {
      return holeWertDouble(satz, zeitraum, feld, zeilenIndex, lfdNr);
    } else {
      return static_cast<Zahl>(holeWertInt64(satz, zeitraum, feld, zeilenIndex, lfdNr));
    }
  }

  Zahl wertWennVorhanden(const std::string& feld) const {
    return istVorhanden(feld, zeilenIndex, lfdNr) ? wert(feld) : Zahl{};
  }

  /// The sum of `summand(field, position)` over the items, if all of `tor` has `torStatus` and some
  /// item is present.
  template <class Summand>
  Zahl hinterTor(const FeldListe& tor, const std::string& torZeile, std::int32_t torStatus,
                 const FeldListe& posten, const Summand& summand) const {
    // A closed gate gives zero, which the caller cannot tell from items that add up to zero.
    Zahl summe{};
    // The gate is looked up in its own row and the items in that of this `Zeile`, both under the
    // same running number.
    if (zweiListenMitStatus(tor, torZeile, modusAlle, torStatus, verknuepfungUnd, posten,
                            zeilenIndex, modusEines, statusVorhanden, satz, zeitraum, lfdNr)) {
      // Counts absent items too, so that weights keep their place: if the second of three items is
      // absent, the third is still position 2.
      std::size_t position = 0;
      for (const std::string& feld : posten) {
        summe += summand(feld, position++);
      }
    }
    return summe;
  }

  /// Each value is read before its weight, `gewicht(position)`, is.
  template <class Gewicht>
  Zahl gewichtetOhne(const FeldListe& tor, const std::string& torZeile, const FeldListe& posten,
                     const Gewicht& gewicht) const {
    return hinterTor(tor, torZeile, statusFehlt, posten,
                     [&](const std::string& feld, std::size_t position) {
                       // A statement of its own, because the operands of `*` may be evaluated in
                       // either order.
                       const Zahl betrag = wert(feld);
                       // An `int` weight of -1 becomes 2^64 - 1 for integers; times 5, that wraps
                       // to the pattern of -5.
                       return betrag * static_cast<Zahl>(gewicht(position));
                     });
  }
};

int alleAddiert(std::size_t) { return 1; }
// Goes by position, not by presence: 100, 30, 20 give 50, and with the first absent -50.
int erstesMinusRest(std::size_t position) { return position == 0 ? 1 : -1; }

// Positions past the end of the list weigh 1, and surplus weights are ignored: weights 2, 3 on 10,
// 20, 30 give 20 + 60 + 30 = 110. The lambda refers to the vector, which must live as long as it
// does.
template <class Gewicht>
auto aus(const std::vector<Gewicht>& gewichte) {
  return [&](std::size_t position) { return position < gewichte.size() ? gewichte[position] : 1; };
}

// An absent or empty weight field counts as 0 and cancels its item, while a position without a
// weight field weighs 1.
template <class Zahl>
auto aus(const std::vector<std::string>& felder, const Zeile<Zahl>& zeile) {
  return [&](std::size_t position) {
    return position < felder.size() ? zeile.wert(felder[position]) : 1;
  };
}

template <class Zahl>
Zahl summeUeberZeilen(const char* satz, const std::string& feld, const std::string& zeitraum,
                      int von, int bis, const std::string& lfdNr) {
  Zahl summe{};
  fuerJedeZeile(von, bis, [&](int nummer) {
    // The `Zeile` refers to the text made for this row, so it is built anew for each row and not
    // kept.
    summe += Zeile<Zahl>{satz, zeitraum, zeilenText(nummer), lfdNr}.wertWennVorhanden(feld);
  });
  return summe;
}

}  // namespace

double summeDouble(const FeldListe& felder, const std::string& zeilenIndex, const char* satz,
                   const std::string& zeitraum, const std::string& lfdNr) {
  double summe = 0.0;
  for (const std::string& feld : felder) {
    summe += holeWertDouble(satz, zeitraum, feld, zeilenIndex, lfdNr);
  }
  return summe;
}

double summeWerteDouble(const FeldListe& felder, const char* satz, const std::string& zeitraum,
                        const std::string& zeilenIndex, const std::string& lfdNr) {
  // Only the order of arguments differs. Row and period are both strings, so mixing them up would
  // compile.
  return summeDouble(felder, zeilenIndex, satz, zeitraum, lfdNr);
}

std::int64_t summeVorhandeneInt64(const FeldListe& felder, const char* satz,
                                  const std::string& zeitraum, const std::string& zeilenIndex,
                                  const std::string& lfdNr) {
  const Zeile<Umlaufend> werte{satz, zeitraum, zeilenIndex, lfdNr};
  Umlaufend summe = 0;
  for (const std::string& feld : felder) {
    summe += werte.wertWennVorhanden(feld);
  }
  return mitVorzeichen(summe);
}

double maximumDreierSummen(const FeldListe& felder, const std::string& zeilenIndex,
                           const char* satz, const std::string& zeitraum,
                           const std::string& lfdNr) {
  // Must come before the reads: `std::next` past the end of the list is undefined. Fields after
  // the fourth are ignored.
  if (felder.size() < 4) {
    throw std::invalid_argument("maximumDreierSummen braucht vier Felder");
  }
  const Zeile<double> werte{satz, zeitraum, zeilenIndex, lfdNr};
  const auto wertAn = [&](int position) {
    return werte.wert(*std::next(felder.begin(), position));
  };
  // The fourth field is read once and goes into both sums. Values 50, 20, 45, 10 compare 50, 20 +
  // 10 = 30 and 45 + 10 = 55, so the result is 55.
  const double vierter = wertAn(3);
  const double erster = wertAn(0);
  const double summeZwei = wertAn(1) + vierter;
  const double summeDrei = wertAn(2) + vierter;
  if (erster >= summeZwei && erster >= summeDrei) {
    return erster;
  }
  return summeZwei >= erster && summeZwei >= summeDrei ? summeZwei : summeDrei;
}

std::int64_t summeZeilenInt64(const char* satz, const std::string& feldKennung,
                              const std::string& zeitraum, int von, int bis,
                              const std::string& lfdNr) {
  return mitVorzeichen(summeUeberZeilen<Umlaufend>(satz, feldKennung, zeitraum, von, bis, lfdNr));
}

double summeZeilenDouble(const char* satz, const std::string& feldKennung,
                         const std::string& zeitraum, int von, int bis, const std::string& lfdNr) {
  return summeUeberZeilen<double>(satz, feldKennung, zeitraum, von, bis, lfdNr);
}

double summeMitDouble(const FeldListe& tor, const std::string& torZeile, const FeldListe& posten,
                      const std::string& zeile, const char* satz, const std::string& zeitraum,
                      const std::string& lfdNr) {
  const Zeile<double> werte{satz, zeitraum, zeile, lfdNr};
  // The one sum whose gate must be present. `gewichtetOhne` has the opposite status built in, so
  // this goes to `hinterTor` directly.
  return werte.hinterTor(tor, torZeile, statusVorhanden, posten,
                         [&](const std::string& feld, std::size_t) { return werte.wert(feld); });
}

double summeOhneDouble(const FeldListe& tor, const std::string& torZeile, const FeldListe& posten,
                       const std::string& zeile, const char* satz, const std::string& zeitraum,
                       const std::string& lfdNr) {
  const Zeile<double> werte{satz, zeitraum, zeile, lfdNr};
  return werte.gewichtetOhne(tor, torZeile, posten, alleAddiert);
}

std::int64_t summeOhneInt64(const FeldListe& tor, const std::string& torZeile,
                            const FeldListe& posten, const std::string& zeile, const char* satz,
                            const std::string& zeitraum, const std::string& lfdNr) {
  const Zeile<Umlaufend> werte{satz, zeitraum, zeile, lfdNr};
  return mitVorzeichen(werte.gewichtetOhne(tor, torZeile, posten, alleAddiert));
}

double differenzOhneDouble(const FeldListe& tor, const std::string& torZeile,
                           const FeldListe& posten, const std::string& zeile, const char* satz,
                           const std::string& zeitraum, const std::string& lfdNr) {
  const Zeile<double> werte{satz, zeitraum, zeile, lfdNr};
  return werte.gewichtetOhne(tor, torZeile, posten, erstesMinusRest);
}

std::int64_t differenzOhneInt64(const FeldListe& tor, const std::string& torZeile,
                                const FeldListe& posten, const std::string& zeile, const char* satz,
                                const std::string& zeitraum, const std::string& lfdNr) {
  const Zeile<Umlaufend> werte{satz, zeitraum, zeile, lfdNr};
  // The subtracted items are multiplied by a wrapped -1: 10, 4, 8 end as the pattern of -2, which
  // comes out signed.
  return mitVorzeichen(werte.gewichtetOhne(tor, torZeile, posten, erstesMinusRest));
}

double summeMalFeldDouble(const FeldListe& tor, const std::string& torZeile,
                          const FeldListe& posten, const std::string& zeile,
                          const std::string& faktorFeld, const char* satz,
                          const std::string& zeitraum, const std::string& lfdNr) {
  const Zeile<double> werte{satz, zeitraum, zeile, lfdNr};
  // Reads the factor afresh before each item, the reverse of the order in `gewichtetOhne`. An
  // absent factor field makes the whole sum 0; a factor of 0.5 on 100 and 40 gives 50 + 20 = 70.
  return werte.hinterTor(tor, torZeile, statusFehlt, posten,
                         [&](const std::string& feld, std::size_t) {
                           const double faktor = werte.wert(faktorFeld);
                           return faktor * werte.wert(feld);
                         });
}

double summeMalFaktorDouble(const FeldListe& tor, const std::string& torZeile,
                            const FeldListe& posten, const std::string& zeile, const double& faktor,
                            const char* satz, const std::string& zeitraum,
                            const std::string& lfdNr) {
  const Zeile<double> werte{satz, zeitraum, zeile, lfdNr};
  // The factor goes on each item and not on the total, which can round differently for `double`.
  return werte.gewichtetOhne(tor, torZeile, posten, [&](std::size_t) { return faktor; });
}

double gewichteteSummeDouble(const FeldListe& tor, const std::string& torZeile,
                             const FeldListe& posten, const std::string& zeile,
                             const std::vector<double>& gewichte, const char* satz,
                             const std::string& zeitraum, const std::string& lfdNr) {
  const Zeile<double> werte{satz, zeitraum, zeile, lfdNr};
  return werte.gewichtetOhne(tor, torZeile, posten, aus(gewichte));
}

std::int64_t gewichteteSummeInt64(const FeldListe& tor, const std::string& torZeile,
                                  const FeldListe& posten, const std::string& zeile,
                                  const std::vector<int>& gewichte, const char* satz,
                                  const std::string& zeitraum, const std::string& lfdNr) {
  const Zeile<Umlaufend> werte{satz, zeitraum, zeile, lfdNr};
  return mitVorzeichen(werte.gewichtetOhne(tor, torZeile, posten, aus(gewichte)));
}

std::int64_t gewichteteSummeFelderInt64(const FeldListe& tor, const std::string& torZeile,
                                        const FeldListe& posten, const std::string& zeile,
                                        const std::vector<std::string>& gewichtFelder,
                                        const std::string& zeileGewicht, const char* satz,
                                        const std::string& zeitraum, const std::string& lfdNr) {
  const Zeile<Umlaufend> werte{satz, zeitraum, zeile, lfdNr};
  // Values and weights come from two rows of one running number: 200 and 50 in row "01" with
  // weights 3 and 2 in row "02" give 600 + 100 = 700.
  const Zeile<Umlaufend> gewichte{satz, zeitraum, zeileGewicht, lfdNr};
  return mitVorzeichen(werte.gewichtetOhne(tor, torZeile, posten, aus(gewichtFelder, gewichte)));
}

double gewichteteSummeFelderDouble(const void*, const FeldListe& tor, const FeldListe& posten,
                                   const std::vector<std::string>& gewichtFelder,
                                   const std::string& zeile, const char* satz,
                                   const std::string& zeitraum, const std::string& lfdNr) {
  const Zeile<double> werte{satz, zeitraum, zeile, lfdNr};
  // `zeile` serves as the row of the gate, the items and the weights alike, so one `Zeile` does
  // for values and weights.
  return werte.gewichtetOhne(tor, zeile, posten, aus(gewichtFelder, werte));
}

}  // namespace tamvorin
