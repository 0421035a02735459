/*
 * Plain value types that bundle a tax number, two further identifiers, the case type and the
 * period into the identity of a case.
 */
#pragma once

#include <string>
#include <utility>

#include "kolt/unterfallart.h"
#include "kolt/veranlagungszeitraum.h"

class SteuerNummer {
 public:
  explicit SteuerNummer(std::string nummer) : nummer(std::move(nummer)) {}
  virtual ~SteuerNummer() = default;

  std::string nummer;
};

/// The identifiers of a tax case.
struct SteuerId {
  // Copies just the text out of `steuerNummer`, so a temporary will do, as in
  // `erzeugeOrdnungsBegriff`; the other two strings are moved in.
  SteuerId(const SteuerNummer& steuerNummer, std::string kennung2, std::string kennung3)
      : steuernummer(steuerNummer.nummer),
        kennung2(std::move(kennung2)),
        kennung3(std::move(kennung3)) {}

  std::string steuernummer;
  std::string kennung2;
  std::string kennung3;
};

/// The identity of a tax case.
struct SteuerFallId {
  SteuerFallId(SteuerId steuerId, Unterfallart unterfallart, Veranlagungszeitraum zeitraum)
      : steuerId(std::move(steuerId)),
        unterfallart(std::move(unterfallart)),
        veranlagungszeitraum(std::move(zeitraum)) {}

  SteuerId steuerId;
  Unterfallart unterfallart;
  Veranlagungszeitraum veranlagungszeitraum;
};
