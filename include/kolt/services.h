// The services that a plug-in offers to the host, and the one that the host offers to a plug-in.
#pragma once

#include <list>
#include <set>
#include <string>

#include "kolt/auswahlliste.h"
#include "kolt/formular.h"
#include "kolt/meta_information.h"
#include "kolt/pruef_ergebnis.h"
#include "kolt/steuer_fall.h"

/// Root of the services. A service belongs to its plug-in: the host never deletes one.
class Service {
 public:
  Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;

  bool aktiv = true;
};

namespace kolt::service {

/// Checks tax cases (libkoltplugin).
class ValidierungsService : public Service {
 public:
  /// Adds every finding to `ergebnis` and may change `fall`. 0 when the case passed, else 1.
  /// Only one check may run in the process at a time.
  virtual int validate(data::KoltSteuerFallBase& fall, const Unterfallart& unterfallart,
                       const Veranlagungszeitraum& zeitraum, PruefErgebnis& ergebnis, void*,
                       void*) = 0;

  /// The host's own; plug-ins inherit it.
  virtual int checkSammeldatenKonsistenz();

  /// For the host's use.
  std::set<int> reserve1;
  std::set<int> reserve2;
};

/// Answers questions about forms and fields, from any number of threads at once.
class FeldInfoDatenService : public Service {
 public:
  /// Fills `meta`, or answers false and leaves it alone. A row or running number 0 counts as 1.
  /// Throws `std::logic_error` for a year that is not supported.
  virtual bool getKennzahlMetaInformation(const Unterfallart& ufa, const Veranlagungszeitraum& vz,
                                          const FeldSchluessel& schluessel,
                                          data::KennzahlMetaInformation& meta) = 0;

  /// Replaces `auswahllisten` with the list of one field, or for an empty `feldName` with those of
  /// all fields. True when there is one. Throws `std::logic_error` for a year that is not
  /// supported.
  virtual bool getAuswahllistenInformationen(
      const Unterfallart& ufa, const Veranlagungszeitraum& vz, const std::string& feldName,
      std::list<data::AuswahllistenInformation>& auswahllisten) = 0;

  virtual bool isFormularZuFeldVorhanden(const Unterfallart& ufa, const Veranlagungszeitraum& vz,
                                         const std::string& feldName) = 0;

  /// The forms of a year, sorted; none for a year or case type that is not supported.
  virtual std::list<common::Formular> getFormulare(const Unterfallart& ufa,
                                                   const Veranlagungszeitraum& vz) = 0;

  /// Assigns the field's form to `formular`, or answers false and leaves it alone.
  virtual bool getFormularZuFeld(const Unterfallart& ufa, const Veranlagungszeitraum& vz,
                                 const std::string& feldName, common::Formular& formular) = 0;
};

}  // namespace kolt::service

/// The host's knowledge of the fields of one case type and period (libkoltbasis).
class UfaVzDatenService {
 public:
  virtual ~UfaVzDatenService();

  /// True when it filled `meta`.
  virtual bool getKennzahlMetaInformation(const FeldSchluessel& schluessel,
                                          kolt::data::KennzahlMetaInformation& meta) = 0;
};

namespace kolt::service {

/// A new object that the caller deletes. May be null.
UfaVzDatenService* getUfaVzDatenService(const Unterfallart& unterfallart,
                                        const Veranlagungszeitraum& zeitraum);

}  // namespace kolt::service
