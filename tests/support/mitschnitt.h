// A tax case that tells of the calls that reach it. The benchmark uses it too.
#pragma once

#include <functional>
#include <string>

#include "koltbasis/steuerfall.h"

namespace test {

struct Anfrage {
  enum Form {
    hatMitZeiger,
    hatText,
    hatLiteral,
    hatSchluessel,
    wert,
    zahl,
    setze,
    fallKennung,
    angabe2
  };

  Form form;
  std::string feld{};
  std::int32_t lfdNr = 1;
  std::int32_t zeile = 1;
  int art = 0;  ///< The third argument of `setFeldWert`.
};

template <class Basis = kolt::data::KoltErklSteuerFall>
class BeobachteterFall : public kolt::host::SteuerfallAls<Basis> {
  using Fall = kolt::host::SteuerfallAls<Basis>;

 public:
  using Fall::Fall;

  std::function<void(const Anfrage&)> beobachter = [](const Anfrage&) {};

  bool hasFeldWert(const std::string& feld, std::int32_t lfdNr, std::int32_t zeile) const override {
    beobachter({Anfrage::hatText, feld, lfdNr, zeile});
    return Fall::hasFeldWert(feld, lfdNr, zeile);
  }
  bool hasFeldWert(const char* feld, std::int32_t lfdNr, std::int32_t zeile) const override {
    beobachter({Anfrage::hatLiteral, feld, lfdNr, zeile});
    return Fall::hasFeldWert(feld, lfdNr, zeile);
  }
  bool hasFeldWert(const void* zeiger, const std::string& feld, std::int32_t lfdNr,
                   std::int32_t zeile) const override {
    beobachter({Anfrage::hatMitZeiger, feld, lfdNr, zeile});
    return Fall::hasFeldWert(zeiger, feld, lfdNr, zeile);
  }
  bool hasFeldWert(const FeldSchluessel& schluessel) const override {
    beobachter(anfrage(Anfrage::hatSchluessel, schluessel));
    return Fall::hasFeldWert(schluessel);
  }
  const std::string& getFeldWert(bool* gefunden, const std::string& feld, std::int32_t lfdNr,
                                 std::int32_t zeile) const override {
    beobachter({Anfrage::wert, feld, lfdNr, zeile});
    return Fall::getFeldWert(gefunden, feld, lfdNr, zeile);
  }
  const KoltNumber& getFeldZahl(bool* gefunden, const std::string& feld, std::int32_t lfdNr,
                                std::int32_t zeile) const override {
    beobachter({Anfrage::zahl, feld, lfdNr, zeile});
    return Fall::getFeldZahl(gefunden, feld, lfdNr, zeile);
  }
  bool setFeldWert(const FeldSchluessel& schluessel, const std::string& text, int art) override {
    beobachter(anfrage(Anfrage::setze, schluessel, art));
    return Fall::setFeldWert(schluessel, text, art);
  }
  std::string getFallKennung() const override {
    beobachter({Anfrage::fallKennung});
    return Fall::getFallKennung();
  }
  std::string getAngabe2() const override {
    beobachter({Anfrage::angabe2});
    return Fall::getAngabe2();
  }

 private:
  static Anfrage anfrage(Anfrage::Form form, const FeldSchluessel& schluessel, int art = 0) {
    return {form, schluessel.feldKennung, static_cast<std::int32_t>(schluessel.lfdNr),
            static_cast<std::int32_t>(schluessel.zeilenIndex), art};
  }
};

}  // namespace test
