// The field-information service. kolt/services.h has the contract of its five queries.
#pragma once

#include <cstdint>

#include "feldinfo/feld_tabelle.h"
#include "feldinfo/formular_tabelle.h"
#include "feldinfo/kennzahl_tabelle.h"
#include "kolt/services.h"

/// The part of the service that answers with selection lists.
class FeldInfoDatenServiceBase : public kolt::service::FeldInfoDatenService {
 public:
  bool getAuswahllistenInformationen(
      const Unterfallart&, const Veranlagungszeitraum& vz, const std::string& feldName,
      std::list<kolt::data::AuswahllistenInformation>& auswahllisten) override;

 private:
  tamVorin::KennzahlTabelle auswahllistenTabelle_;
};

namespace tamVorin::feldinfo {

/// Building one must not overlap with building or asking another.
class FeldInfoServiceErweiterungImpl : public FeldInfoDatenServiceBase {
 public:
  bool getKennzahlMetaInformation(const Unterfallart& ufa, const Veranlagungszeitraum& vz,
                                  const FeldSchluessel& schluessel,
                                  kolt::data::KennzahlMetaInformation& meta) override;
  bool isFormularZuFeldVorhanden(const Unterfallart& ufa, const Veranlagungszeitraum& vz,
                                 const std::string& feldName) override;
  std::list<kolt::common::Formular> getFormulare(const Unterfallart& ufa,
                                                 const Veranlagungszeitraum& vz) override;
  bool getFormularZuFeld(const Unterfallart& ufa, const Veranlagungszeitraum& vz,
                         const std::string& feldName, kolt::common::Formular& formular) override;

 private:
  /// Logs when the field has no form. Answers `lfdNr`.
  std::uint32_t checkFormularZuFeldName(const Unterfallart& ufa, const Veranlagungszeitraum& vz,
                                        const std::string& feldName, std::uint32_t lfdNr);

  /// A further row that has no record of its own has no Kennzahl. Answers `meta`.
  kolt::data::KennzahlMetaInformation& checkKennzahlZeilenindex(
      const Unterfallart& ufa, const Veranlagungszeitraum& vz, const std::string& feldName,
      std::uint32_t zeilenIndex, kolt::data::KennzahlMetaInformation& meta);

  FeldTabelle feldTabelle_;
  KennzahlTabelle kennzahlTabelle_;
  FormularTabelle formularTabelle_;
};

/// Asks the host until it gets a logger, and keeps that. May answer null. Any thread may call it.
kolt::logger::Logger* getPluginLogger();

Unterfallart kopiereUnterfallart(const Unterfallart& ufa);

}  // namespace tamVorin::feldinfo
