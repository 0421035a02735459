#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "kolt/latin1.h"

namespace kolt::data {

/// The German lexical order of ISO-8859-1 texts: case does not count, umlauts are read as ae, oe
/// and ue, and ß as ss. Other letters beyond ASCII sort before everything else.
class GermanLexOrderCompare {
 public:
  bool operator()(const std::string& a, const std::string& b) const {
    Leser links{a};
    Leser rechts{b};
    while (!links.amEnde() && !rechts.amEnde()) {
      const auto linkes = static_cast<signed char>(links.naechstes());
      const auto rechtes = static_cast<signed char>(rechts.naechstes());
      if (linkes != rechtes) {
        return linkes < rechtes;
      }
    }
    return !rechts.amEnde();
  }

 private:
  /// Hands out the characters by which a text is compared.
  struct Leser {
    std::string_view rest;
    char ausstehend = '\0';

    bool amEnde() const { return rest.empty() && ausstehend == '\0'; }

    char naechstes() {
      constexpr std::string_view umlaute = "ÄäÖöÜüß"_latin1;
      constexpr std::string_view erstesZeichen = "aaoouus";
      constexpr std::string_view zweitesZeichen = "eeeeees";

      if (ausstehend != '\0') {
        return std::exchange(ausstehend, '\0');
      }
      const char zeichen = rest.front();
      rest.remove_prefix(1);
      if (const auto umlaut = umlaute.find(zeichen); umlaut != std::string_view::npos) {
        ausstehend = zweitesZeichen[umlaut];
        return erstesZeichen[umlaut];
      }
      return zeichen >= 'A' && zeichen <= 'Z' ? static_cast<char>(zeichen - 'A' + 'a') : zeichen;
    }
  };
};

/// The values from which one field may be chosen (libkoltbasis).
class AuswahllistenInformation {
 public:
  using Werte = std::set<std::string, GermanLexOrderCompare>;

  void setFeldName(const std::string& name);
  /// Takes what it needs during the call; `neueWerte` is unspecified afterwards.
  void setEnumerationSet(Werte& neueWerte);

  std::string feldName;
  Werte werte;
};

}  // namespace kolt::data
