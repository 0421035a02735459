#include "cli/json_strom.h"

#include <istream>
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
    // The library's message counts lines from the start of this value and not of the file, and it
    // quotes input of any length and encoding. Keep what lies between the two.
    std::string grund = fehler.what();
    grund = grund.substr(0, grund.find("; last read"));
    const std::size_t anfang = grund.find(" - ");
    throw HostFehler("broken JSON: " + (anfang == std::string::npos ? "a number is too large"
                                                                    : grund.substr(anfang + 3)));
  }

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
  json::sax_parse(ein, &bauer, json::input_format_t::json, /*strict=*/false);
  return std::move(bauer.wurzel);
}

}  // namespace kolt::host
