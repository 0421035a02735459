// The tax case, as a plug-in sees it (libkoltbasis).
#pragma once

#include <cstdint>
#include <string>

#include "kolt/feld_schluessel.h"
#include "kolt/kolt_date.h"
#include "kolt/kolt_number.h"
#include "kolt/steuer_fall_id.h"

/// Who delivered the data of a case.
struct DatenLieferant {
  ~DatenLieferant();

  std::string text1;
  std::string text2;
  std::string text3;
  std::string text4;
};

/// Names a form, such as "ESt1A".
struct VordruckId {
  explicit VordruckId(std::string name);

  std::string name;
};

/// Walks over all values of a case.
class FeldWertIterator {
 public:
  static constexpr int aufWert = 1;

  virtual ~FeldWertIterator();

  virtual std::string getFeldKennung() const = 0;
  virtual FeldSchluessel getFeldSchluessel() const = 0;
  virtual std::string getWert() const = 0;
  virtual void weiter() = 0;

  /// `aufWert` while the iterator stands on a value.
  int zustand = 0;
  /// The caller sets this before each look at `zustand`.
  bool zustandAbgefragt = false;
};

/// The field values of a case. Mind the order: the running number comes before the row.
class SteuerFallFeldWerte {
 public:
  virtual ~SteuerFallFeldWerte();

  virtual bool hasFeldWert(const std::string& feldKennung, std::int32_t lfdNr,
                           std::int32_t zeilenIndex) const = 0;
  virtual bool hasFeldWert(const char* feldKennung, std::int32_t lfdNr,
                           std::int32_t zeilenIndex) const = 0;
  virtual bool hasFeldWert(const void*, const std::string& feldKennung, std::int32_t lfdNr,
                           std::int32_t zeilenIndex) const = 0;
  virtual bool hasFeldWert(const FeldSchluessel& schluessel) const = 0;

  /// Sets `*gefunden`. The text stays valid until the case is changed.
  virtual const std::string& getFeldWert(bool* gefunden, const std::string& feldKennung,
                                         std::int32_t lfdNr, std::int32_t zeilenIndex) const = 0;
  /// Sets `*gefunden`. The number is valid only until the next call to the host: copy it.
  virtual const KoltNumber& getFeldZahl(bool* gefunden, const std::string& feldKennung,
                                        std::int32_t lfdNr, std::int32_t zeilenIndex) const = 0;

  /// Plug-ins pass 1 as the last argument.
  virtual bool setFeldWert(const FeldSchluessel& schluessel, const std::string& wert, int) = 0;

  /// Stands on the first value. The case owns the iterator.
  virtual FeldWertIterator* getFeldWertIterator() = 0;
};

namespace kolt::data {

/// A tax case: its field values, its header data and its identity.
class KoltSteuerFallBase : public SteuerFallFeldWerte {
 public:
  explicit KoltSteuerFallBase(SteuerFallId steuerFallId);
  ~KoltSteuerFallBase() override;

  virtual void setSteuerFallId(const SteuerFallId& id) = 0;
  virtual bool hasVordruck(const VordruckId& vordruck, int) const = 0;

  virtual std::int32_t getJahr() const = 0;
  virtual Unterfallart getUnterfallart() const = 0;
  virtual std::string getVorsatzKennung() const = 0;
  virtual std::string getFallKennung() const = 0;
  virtual std::string getFreitext() const = 0;
  virtual DatenLieferant getDatenLieferant() const = 0;

  /// On true, `*zeitpunkt` is a new object that the caller deletes.
  virtual bool getZeitpunkt1(KoltDate** zeitpunkt) const = 0;
  virtual bool getZeitpunkt2(KoltDate** zeitpunkt) const = 0;

  virtual std::string getAngabe1() const = 0;
  virtual std::string getAngabe2() const = 0;
  virtual std::string getAngabe3() const = 0;
  virtual std::string getAngabe4() const = 0;
  virtual std::string getAngabe5() const = 0;
  virtual int getAngabe6() const = 0;
  virtual const std::string& getAngabe7() const = 0;
  virtual std::string getAngabe8() const = 0;
  virtual std::string getAngabe9() const = 0;
  virtual const std::string& getAngabe10() const = 0;
  virtual std::string getAngabe11() const = 0;

  SteuerFallId steuerFallId;
};

/// A tax case that is a return.
class KoltErklSteuerFall : public KoltSteuerFallBase {
 public:
  using KoltSteuerFallBase::KoltSteuerFallBase;
  ~KoltErklSteuerFall() override;
};

}  // namespace kolt::data

/// Writes the display form of a tax number, at most 14 characters and a NUL, to `ausgabe`.
void Format_StNr(const char* steuerNummer, char* ausgabe);
