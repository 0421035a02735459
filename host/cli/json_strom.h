#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kolt::host {

/// A JSON value that keeps its members in order, even those that are given twice.
struct JsonKnoten {
  std::string name;     ///< If it is the member of an object.
  nlohmann::json wert;  ///< For an object or an array, an empty one.
  std::vector<JsonKnoten> kinder;
};

/// Reads the next value and not a character more, or nothing at the end of the stream. Whatever is
/// nested more deeply than a case can be is dropped. Throws `HostFehler` for broken JSON.
std::optional<JsonKnoten> liesJson(std::istream& ein);

}  // namespace kolt::host
