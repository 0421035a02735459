/*
 * Builds the descriptions of field formats. Each derived class passes its type character to the
 * common base and keeps its own details as members. The values are stored as given; nothing is
 * parsed or checked here.
 */
#include "kolt/feld_format.h"

#include <utility>

namespace kolt::koltbasis {

FeldFormat::FeldFormat(char typZeichen) : typZeichen_(typZeichen) {}

FeldFormat::~FeldFormat() = default;

// Gives back the character from construction, whichever derived class the object has.
char FeldFormat::get() const { return typZeichen_; }

// Inside the parentheses the name means the parameter, not the member, so the argument is moved
// into the member. The other constructors rely on the same rule.
FeldFormatDatum::FeldFormatDatum(std::string datumsformat, char typZeichen)
    : FeldFormat(typZeichen), datumsformat(std::move(datumsformat)) {}

FeldFormatDatumBereich::FeldFormatDatumBereich(std::string datumsformat, char typZeichen)
    : FeldFormat(typZeichen), datumsformat(std::move(datumsformat)) {}

// The three numbers share one type, as do the three characters, so swapped arguments would compile
// unnoticed.
FeldFormatNumerisch::FeldFormatNumerisch(std::int32_t laenge, std::string vorzeichen,
                                         std::int32_t parameter1, std::int32_t parameter2,
                                         std::int32_t parameter3, char kennzeichen1,
                                         char kennzeichen2, char typZeichen)
    : FeldFormat(typZeichen),
      laenge(laenge),
      vorzeichen(std::move(vorzeichen)),
      parameter1(parameter1),
      parameter2(parameter2),
      parameter3(parameter3),
      kennzeichen1(kennzeichen1),
      kennzeichen2(kennzeichen2) {}

FeldFormatJa::FeldFormatJa(std::string jaWert, char typZeichen)
    : FeldFormat(typZeichen), jaWert(std::move(jaWert)) {}

FeldFormatJaNein::FeldFormatJaNein(std::string jaWert, std::string neinWert, char typZeichen)
    : FeldFormat(typZeichen), jaWert(std::move(jaWert)), neinWert(std::move(neinWert)) {}

FeldFormatString::FeldFormatString(std::int32_t laenge, std::string muster, char typZeichen)
    : FeldFormat(typZeichen), laenge(laenge), muster(std::move(muster)) {}

FeldFormatVordefiniert::FeldFormatVordefiniert(std::int32_t laenge, std::string name,
                                               char typZeichen)
    : FeldFormat(typZeichen), laenge(laenge), name(std::move(name)) {}

// Being a set, the values come sorted and without duplicates.
FeldFormatEnumeration::FeldFormatEnumeration(std::set<std::string> werte, char typZeichen)
    : FeldFormat(typZeichen), werte(std::move(werte)) {}

}  // namespace kolt::koltbasis
