#include "cli/json_strom.h"

#include <iomanip>
#include <istream>
#include <limits>
#include <utility>

#include "koltplugin/geladenes_plugin.h"

namespace kolt::host {
namespace {

using nlohmann::json;

class Baumbauer final : public json::json_sax_t {
 public:
  JsonKnoten wurzel;

  bool null() override { return haengeAn(nullptr); }
  bool boolean(bool wert) override { return haengeAn(wert); }
  bool number_integer(number_integer_t wert) override { return haengeAn(wert); }
  bool number_unsigned(number_unsigned_t wert) override { return haengeAn(wert); }
  bool number_float(number_float_t wert, const string_t&) override { return haengeAn(wert); }
  bool string(string_t& wert) override { return haengeAn(wert); }
  bool binary(binary_t&) override { return false; }

  bool key(string_t& name) override {
    name_ = name;
    return true;
  }
  bool start_object(std::size_t) override { return oeffne(json::object()); }
  bool start_array(std::size_t) override { return oeffne(json::array()); }
  bool end_object() override { return schliesse(); }
  bool end_array() override { return schliesse(); }

  bool parse_error(std::size_t, const std::string&, const json::exception& fehler) override {
    if (dynamic_cast<const json::out_of_range*>(&fehler) != nullptr) {
      // Sound JSON, but the parser gives up on a number beyond the range of a double. No case
      // can hold it either, so the rest of the value does not matter.
      haengeAn(std::numeric_limits<double>::infinity());
      return false;
    }
    // The library's message counts lines from the start of this value and not of the file, and it
    // quotes input of any length and encoding. Keep what lies between the two.
    std::string grund = fehler.what();
    grund = grund.substr(0, grund.find("; last read"));
    throw HostFehler("broken JSON:" + grund.substr(grund.find(" - ") + 2));
  }

  std::size_t offeneKlammern() const { return tiefe_; }

 private:
  static constexpr std::size_t maxTiefe = 2;

  bool haengeAn(json wert) {
    if (tiefe_ == 0) {
      wurzel.wert = std::move(wert);
    } else if (tiefe_ <= maxTiefe && wurzel.wert.is_object()) {
      JsonKnoten& eltern = tiefe_ == 1 ? wurzel : wurzel.kinder.back();
      eltern.kinder.push_back({std::exchange(name_, {}), std::move(wert), {}});
    }
    return true;
  }

  bool oeffne(json behaelter) {
    haengeAn(std::move(behaelter));
    ++tiefe_;
    return true;
  }

  bool schliesse() {
    --tiefe_;
    return true;
  }

  std::size_t tiefe_ = 0;
  std::string name_;
};

void ueberspringeRest(std::istream& ein, std::size_t offeneKlammern) {
  char zeichen = 0;
  while (offeneKlammern > 0 && ein.get(zeichen)) {
    if (zeichen == '"') {
      std::string text;
      ein.unget() >> std::quoted(text);
    } else if (zeichen == '{' || zeichen == '[') {
      ++offeneKlammern;
    } else if (zeichen == '}' || zeichen == ']') {
      --offeneKlammern;
    }
  }
}

}  // namespace

std::optional<JsonKnoten> liesJson(std::istream& ein) {
  ein >> std::ws;
  if (ein.bad()) {
    throw HostFehler("cannot be read");
  }
  if (ein.eof()) {
    return std::nullopt;
  }
  Baumbauer bauer;
  const bool ganz = json::sax_parse(ein, &bauer, json::input_format_t::json, /*strict=*/false);
  if ((!ganz || bauer.wurzel.wert.is_number()) && !ein.eof()) {
    ein.unget();  // The parser saw the end of the number only by reading past it.
  }
  ueberspringeRest(ein, bauer.offeneKlammern());
  return std::move(bauer.wurzel);
}

}  // namespace kolt::host
