/*
 * Converts between numbers and texts with a decimal comma, and tidies numeric texts. Small
 * scanners take characters off the front of a `string_view`; `liesZahlenanfang` uses them to read
 * as much as it can, while `istZahlentext` insists on the whole text. Readers report no error:
 * without digits they give 0, and a number that is too large gives the limit of its type. The
 * tidying functions test with `istZahlentext` first and return other texts unchanged.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "kolt/text.h"
#include "koltutil/zahlentext.h"

namespace {

constexpr auto npos = std::string_view::npos;

bool istZiffer(char zeichen) { return zeichen >= '0' && zeichen <= '9'; }

// The test for empty is needed because `all_of` is true when there is nothing to check.
bool sindZiffern(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), istZiffer);
}

/// Takes `zeichen` off the front of `text`, if it stands there.
bool nimm(std::string_view& text, char zeichen) {
  const bool vorhanden = text.starts_with(zeichen);
  text.remove_prefix(vorhanden ? 1 : 0);
  return vorhanden;
}

std::string_view nimmZiffern(std::string_view& text) {
  const std::string_view ziffern(text.begin(),
                                 std::find_if_not(text.begin(), text.end(), istZiffer));
  text.remove_prefix(ziffern.size());
  return ziffern;
}

/// Takes leading blanks and one sign off; true for a minus.
bool nimmVorzeichen(std::string_view& text) {
  while (nimm(text, ' ')) {
  }
  // A plus ends the test, so only one sign is taken: "+-5" leaves "-5", which does not start with
  // a digit and is read as 0.
  return !nimm(text, '+') && nimm(text, '-');
}

template <class Zahl>
[[gnu::noinline]] Zahl liesBeliebigeGanzeZahl(std::string_view text) {
  using Grenzen = std::numeric_limits<Zahl>;
  const bool negativ = nimmVorzeichen(text);
  const std::string_view ziffern = nimmZiffern(text);
  // Stays 0 when there are no digits, because `from_chars` then writes nothing.
  Zahl betrag = 0;
  const auto ergebnis = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), betrag);
  if (ergebnis.ec == std::errc::result_out_of_range) {
    // Also the correct way out for the minimum itself: in "-2147483648" the digits alone exceed an
    // `int`, and the result is `min()`.
    return negativ ? Grenzen::min() : Grenzen::max();
  }
  return negativ ? -betrag : betrag;
}

/// The rules convert "01" and "00001" for every question to the case, so a few plain digits, which
/// cannot overflow, take a short cut.
template <class Zahl>
Zahl liesGanzeZahl(std::string_view text) {
  // For a 32-bit type `digits10` is 9: 999999999 still fits, but ten digits might not.
  if (text.size() > std::numeric_limits<Zahl>::digits10) {
    return liesBeliebigeGanzeZahl<Zahl>(text);
  }
  Zahl wert = 0;
  for (const char zeichen : text) {
    if (!istZiffer(zeichen)) {
      // Starts again with the whole text, which may hold blanks, a sign or trailing characters.
      return liesBeliebigeGanzeZahl<Zahl>(text);
    }
    wert = wert * 10 + (zeichen - '0');
  }
  return wert;
}

}  // namespace

namespace kolt::host {

// " -12,5 EUR" gives negative, "12" and "5"; ",5" gives an empty `vorkomma` and "5".
Zahlenanfang liesZahlenanfang(std::string_view text) {
  Zahlenanfang zahl;
  zahl.negativ = nimmVorzeichen(text);
  zahl.vorkomma = nimmZiffern(text);
  if (nimm(text, ',')) {
    zahl.nachkomma = nimmZiffern(text);
  }
  return zahl;
}

// Blanks and a plus are refused here, as are "12," and ",5", because digits must stand on both
// sides of a comma.
bool istZahlentext(std::string_view text) {
  nimm(text, '-');
  return !nimmZiffern(text).empty() && (text.empty() || (nimm(text, ',') && sindZiffern(text)));
}

}  // namespace kolt::host

using kolt::host::istZahlentext;

int string2Int(const std::string& text) { return liesGanzeZahl<int>(text); }
std::int32_t string2Long(const std::string& text) { return liesGanzeZahl<std::int32_t>(text); }
std::int64_t string2Int64(const std::string& text) { return liesGanzeZahl<std::int64_t>(text); }

double string2Double(const std::string& text) {
  const auto zahl = kolt::host::liesZahlenanfang(text);
  // `from_chars` knows only the point as decimal mark, so "1234,5" becomes "1234.5". With no
  // digits at all the lone point is not a number, and the amount stays 0.
  std::string mitPunkt(zahl.vorkomma);
  mitPunkt += '.';
  mitPunkt += zahl.nachkomma;

  double betrag = 0.0;
  const auto ergebnis = std::from_chars(mitPunkt.data(), mitPunkt.data() + mitPunkt.size(), betrag);
  // This error stands for too large and too small alike. A digit other than 0 before the comma
  // means too large; otherwise the number is tiny and stays 0.
  if (ergebnis.ec == std::errc::result_out_of_range &&
      zahl.vorkomma.find_first_not_of('0') != npos) {
    betrag = std::numeric_limits<double>::max();
  }
  // The comparison keeps "-0" from becoming a negative zero.
  return zahl.negativ && betrag != 0.0 ? -betrag : betrag;
}

std::string int2String(int zahl) { return std::to_string(zahl); }
std::string long2String(std::int32_t zahl) { return std::to_string(zahl); }

std::string double2String(double zahl, std::uint32_t stellen) {
  using Grenzen = std::numeric_limits<double>;
  // NaN is written as 0 and infinity as the largest finite number, so the text holds only digits
  // and a comma.
  const double betrag = std::isnan(zahl) ? 0.0 : std::min(std::abs(zahl), Grenzen::max());
  const int genauigkeit =
      static_cast<int>(std::min<std::uint32_t>(stellen, std::numeric_limits<int>::max()));

  // Room for the longest result: up to 309 digits before the point, the point itself, and the
  // decimal places.
  std::string text(std::size_t{Grenzen::max_exponent10} + 2 + stellen, '\0');
  const auto ergebnis = std::to_chars(text.data(), text.data() + text.size(), betrag,
                                      std::chars_format::fixed, genauigkeit);
  text.resize(static_cast<std::size_t>(ergebnis.ptr - text.data()));
  std::replace(text.begin(), text.end(), '.', ',');
  // A minus is set only if a digit other than 0 survives rounding: -0.004 with two places gives
  // "0,00".
  return zahl < 0 && text.find_first_not_of("0,") != npos ? '-' + text : text;
}

bool isNumeric(const std::string& text) { return sindZiffern(text); }

std::string formatNumeric(const std::string& text, std::uint32_t laenge) {
  return text.size() < laenge ? std::string(laenge - text.size(), '0') + text : text;
}

std::string formatNumeric(const std::string& text) {
  std::string_view kern = text;
  // For a text of blanks only, `npos` + 1 wraps to 0 and everything is removed; the original text
  // is then returned at the end.
  kern.remove_suffix(kern.size() - (kern.find_last_not_of(' ') + 1));
  while (nimm(kern, ' ')) {
  }
  // Without this, "+-5" would lose its plus and pass as "-5".
  if (nimm(kern, '+') && kern.starts_with('-')) {
    return text;
  }
  return istZahlentext(kern) ? std::string(kern) : text;
}

std::string formatFloat(const std::string& text) {
  std::string zahl = formatNumeric(text);
  if (istZahlentext(zahl)) {
    const std::size_t stellen = kolt::host::liesZahlenanfang(zahl).nachkomma.size();
    if (stellen < 2) {
      // "5" becomes "5,00" and "5,1" becomes "5,10"; longer fractions are not shortened.
      // `istZahlentext` has ruled out "5,", so no second comma can arise.
      zahl += stellen == 0 ? ",00" : "0";
    }
  }
  return zahl;
}

std::string trimLeadingZero(const std::string& text) {
  if (!istZahlentext(text)) {
    return text;
  }
  const auto zahl = kolt::host::liesZahlenanfang(text);
  // Leaves at least one digit: "000" gives `npos`, limited to 2, and so "0". In "-007,5" two zeros
  // go from behind the sign, giving "-7,5". The test above ensures that `vorkomma` is not empty.
  const std::size_t nullen =
      std::min(zahl.vorkomma.find_first_not_of('0'), zahl.vorkomma.size() - 1);
  return std::string(text).erase(zahl.negativ ? 1 : 0, nullen);
}
