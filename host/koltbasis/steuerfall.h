/*
 * Implements the interface of a tax case over two public members: the head data and the field
 * store. Whoever builds a case fills these, and the overridden methods then answer from them. Type
 * and period come from the case's ID in the base class instead.
 */
#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "kolt/steuer_fall.h"
#include "koltbasis/feldspeicher.h"

namespace kolt::host {

// What a case knows about itself besides its fields. The getters hand these values out unchanged,
// so an entry that was not filled appears as an empty text or 0.
struct Kopfdaten {
  std::string vorsatzKennung = "1";
  std::string fallKennung;
  std::string freitext;
  std::string angabe1, angabe2, angabe3, angabe4, angabe5;
  int angabe6 = 0;
  std::string angabe7, angabe8, angabe9, angabe10, angabe11;
  // The forms that hasVordruck finds; they are not derived from the stored fields.
  std::set<std::string> vordrucke;
};

/// A tax case in memory. It has no data supplier and no points in time.
/// `Basis` decides whether it is a return, which a plug-in finds out with `dynamic_cast`.
template <class Basis>
class SteuerfallAls : public Basis {
 public:
  using Basis::Basis;

  // The running number comes before the row here, whereas a field key names the row first. All
  // overloads lead to the same store, so they agree on what is present.
  bool hasFeldWert(const std::string& feldKennung, std::int32_t lfdNr,
                   std::int32_t zeilenIndex) const override {
    return felder.finde(feldKennung, lfdNr, zeilenIndex) != nullptr;
  }
  // The text is turned into a string view, so the pointer must not be null.
  bool hasFeldWert(const char* feldKennung, std::int32_t lfdNr,
                   std::int32_t zeilenIndex) const override {
    return felder.finde(feldKennung, lfdNr, zeilenIndex) != nullptr;
  }
  // The first argument has no influence on the answer.
  bool hasFeldWert(const void*, const std::string& feldKennung, std::int32_t lfdNr,
                   std::int32_t zeilenIndex) const override {
    return felder.finde(feldKennung, lfdNr, zeilenIndex) != nullptr;
  }
  bool hasFeldWert(const FeldSchluessel& schluessel) const override {
    return felder.finde(schluessel) != nullptr;
  }
  // For an absent field this is the store's empty text; the flag tells it apart from a field
  // stored as empty.
  const std::string& getFeldWert(bool* gefunden, const std::string& feldKennung, std::int32_t lfdNr,
                                 std::int32_t zeilenIndex) const override {
    return felder.wert(gefunden, feldKennung, lfdNr, zeilenIndex);
  }
  const KoltNumber& getFeldZahl(bool* gefunden, const std::string& feldKennung, std::int32_t lfdNr,
                                std::int32_t zeilenIndex) const override {
    // The result refers to the one number kept in this object, and the next call replaces it.
    // Callers that need two numbers at once must copy the first.
    return letzteZahl_.emplace(felder.wert(gefunden, feldKennung, lfdNr, zeilenIndex));
  }
  // The number at the end is ignored. A failure to store comes as an exception, not as false.
  bool setFeldWert(const FeldSchluessel& schluessel, const std::string& wert, int) override {
    felder.setze(schluessel, wert);
    return true;
  }
  // The iterator belongs to the store, so the caller must not delete it. Asking again puts a walk
  // in progress back to the start.
  FeldWertIterator* getFeldWertIterator() override { return &felder.vonVorn(); }

  void setSteuerFallId(const SteuerFallId& id) override { this->steuerFallId = SteuerFallId(id); }
  bool hasVordruck(const VordruckId& vordruck, int) const override {
    // Only the name of the form is compared; the number is ignored.
    return kopf.vordrucke.contains(vordruck.name);
  }

  // The base depends on the template parameter, so its members are found only through this->.
  std::int32_t getJahr() const override { return this->steuerFallId.veranlagungszeitraum.jahr; }
  Unterfallart getUnterfallart() const override { return this->steuerFallId.unterfallart; }
  std::string getVorsatzKennung() const override { return kopf.vorsatzKennung; }
  std::string getFallKennung() const override { return kopf.fallKennung; }
  std::string getFreitext() const override { return kopf.freitext; }
  DatenLieferant getDatenLieferant() const override { return {}; }
  // The caller's pointer is left untouched, so it may be read only after a result of true.
  bool getZeitpunkt1(KoltDate**) const override { return false; }
  bool getZeitpunkt2(KoltDate**) const override { return false; }

  std::string getAngabe1() const override { return kopf.angabe1; }
  std::string getAngabe2() const override { return kopf.angabe2; }
  std::string getAngabe3() const override { return kopf.angabe3; }
  std::string getAngabe4() const override { return kopf.angabe4; }
  std::string getAngabe5() const override { return kopf.angabe5; }
  int getAngabe6() const override { return kopf.angabe6; }
  // Returned by reference, as is number 10, so later changes to the head data show through; the
  // getters that return by value give a snapshot.
  const std::string& getAngabe7() const override { return kopf.angabe7; }
  std::string getAngabe8() const override { return kopf.angabe8; }
  std::string getAngabe9() const override { return kopf.angabe9; }
  const std::string& getAngabe10() const override { return kopf.angabe10; }
  std::string getAngabe11() const override { return kopf.angabe11; }

  Kopfdaten kopf;
  Feldspeicher felder;

 private:
  // Mutable because the const method getFeldZahl refills it. Even reading numbers therefore
  // changes the object, and two threads must not do so at the same time.
  mutable std::optional<KoltNumber> letzteZahl_;
};

using Steuerfall = SteuerfallAls<data::KoltErklSteuerFall>;

}  // namespace kolt::host
