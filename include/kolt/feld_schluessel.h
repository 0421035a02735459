#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// The key of one field occurrence in a tax case.
class FeldSchluessel {
 public:
  FeldSchluessel(std::int32_t zusatz, std::string feldKennung, std::uint32_t zeilenIndex,
                 std::uint32_t lfdNr)
      : zusatz(zusatz),
        feldKennung(std::move(feldKennung)),
        zeilenIndex(zeilenIndex),
        lfdNr(lfdNr) {}
  FeldSchluessel(const FeldSchluessel&) = default;
  FeldSchluessel(FeldSchluessel&&) = default;
  FeldSchluessel& operator=(const FeldSchluessel&) = default;
  FeldSchluessel& operator=(FeldSchluessel&&) = default;
  virtual ~FeldSchluessel() = default;

  virtual bool operator==(const FeldSchluessel& anderer) const {
    const auto normiert = [](std::int32_t wert) { return wert == -1 ? 0 : wert; };
    return lfdNr == anderer.lfdNr && zeilenIndex == anderer.zeilenIndex &&
           feldKennung == anderer.feldKennung && normiert(zusatz) == normiert(anderer.zusatz);
  }
  virtual bool operator!=(const FeldSchluessel& anderer) const { return !operator==(anderer); }

  std::int32_t zusatz;        ///< -1 and 0 mean the same.
  std::string feldKennung;    ///< Seven digits.
  std::uint32_t zeilenIndex;  ///< The row, 1 to 99.
  std::uint32_t lfdNr;        ///< The running number of the form's copy.
};

/// An ordered list of keys. Its parser and its destructor are the host's (libkoltbasis).
class FeldSchluesselListe {
 public:
  /// From field ids joined by ";".
  explicit FeldSchluesselListe(const char* text) { parseFeldSchluesselListe(text); }
  explicit FeldSchluesselListe(const std::string& text) { parseFeldSchluesselListe(text); }
  explicit FeldSchluesselListe(const FeldSchluessel& schluessel);
  virtual ~FeldSchluesselListe();

  /// Appends one key per id, in the order of the text.
  void parseFeldSchluesselListe(const char* text);
  void parseFeldSchluesselListe(const std::string& text);

  std::vector<FeldSchluessel> liste;
};
