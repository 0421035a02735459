// The formats that the value of a field can have (libkoltbasis). A length of -1 means none.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace kolt::koltbasis {

// Base of all the formats below. The virtual destructor lets a format be deleted through a pointer
// to this class and its kind be found with `dynamic_cast`.
class FeldFormat {
 public:
  virtual ~FeldFormat();

  /// The type character, such as 'N' for a whole amount.
  char get() const;

 protected:
  // Protected, so that only a derived format can be created. Each one takes the character as its
  // last argument and passes it up; the types do not fix it themselves.
  explicit FeldFormat(char typZeichen);

 private:
  char typZeichen_;
};

struct FeldFormatDatum : FeldFormat {
  FeldFormatDatum(std::string datumsformat, char typZeichen);

  std::string datumsformat;
};

// Has the same members as `FeldFormatDatum` but is not derived from it, so a cast to one does not
// accept the other.
struct FeldFormatDatumBereich : FeldFormat {
  FeldFormatDatumBereich(std::string datumsformat, char typZeichen);

  std::string datumsformat;
};

/// What the number format and the two money formats have in common.
struct FeldFormatNumerisch : FeldFormat {
  // The three parameters share a type, as do the two flags; the compiler does not notice if a
  // caller swaps them.
  FeldFormatNumerisch(std::int32_t laenge, std::string vorzeichen, std::int32_t parameter1,
                      std::int32_t parameter2, std::int32_t parameter3, char kennzeichen1,
                      char kennzeichen2, char typZeichen);

  std::int32_t laenge;
  std::string vorzeichen;
  std::int32_t parameter1;
  std::int32_t parameter2;
  std::int32_t parameter3;
  char kennzeichen1;
  char kennzeichen2;
};

// Adds no members, as do the two money formats; only the type tells the three apart.
struct FeldFormatZahl : FeldFormatNumerisch {
  using FeldFormatNumerisch::FeldFormatNumerisch;
};

struct FeldFormatGeldMitCent : FeldFormatNumerisch {
  using FeldFormatNumerisch::FeldFormatNumerisch;
};

struct FeldFormatGeldOhneCent : FeldFormatNumerisch {
  using FeldFormatNumerisch::FeldFormatNumerisch;
};

struct FeldFormatJa : FeldFormat {
  FeldFormatJa(std::string jaWert, char typZeichen);

  std::string jaWert;
};

struct FeldFormatJaNein : FeldFormat {
  // Both texts have the same type, so their order matters: the value for yes comes first.
  FeldFormatJaNein(std::string jaWert, std::string neinWert, char typZeichen);

  std::string jaWert;
  std::string neinWert;
};

struct FeldFormatString : FeldFormat {
  FeldFormatString(std::int32_t laenge, std::string muster, char typZeichen);

  // Signed, because -1 has to be representable.
  std::int32_t laenge;
  std::string muster;
};

struct FeldFormatVordefiniert : FeldFormat {
  FeldFormatVordefiniert(std::int32_t laenge, std::string name, char typZeichen);

  std::int32_t laenge;
  std::string name;
};

struct FeldFormatEnumeration : FeldFormat {
  FeldFormatEnumeration(std::set<std::string> werte, char typZeichen);

  // A set drops duplicates and sorts by character code, so the order in which the values were
  // listed is lost.
  std::set<std::string> werte;
};

}  // namespace kolt::koltbasis
