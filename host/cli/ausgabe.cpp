/*
 * Converts texts between the plug-in's ISO-8859-1 and the host's UTF-8, and writes answers and
 * errors. An error text goes through `meldungVon`, which settles its encoding, and then through
 * `beklage`, which keeps it on one line.
 */
#include "cli/ausgabe.h"

#include <algorithm>
#include <iostream>

#include "koltplugin/geladenes_plugin.h"

namespace kolt::host {
namespace {

bool istFolgebyte(char zeichen) { return (static_cast<unsigned char>(zeichen) & 0xC0U) == 0x80U; }

}  // namespace

std::string alsUtf8(std::string_view latin1) {
  std::string utf8;
  for (const char zeichen : latin1) {
    if (const unsigned code = static_cast<unsigned char>(zeichen); code < 0x80U) {
      utf8 += zeichen;
    } else {
      // For example 0xFC becomes 0xC3 0xBC.
      utf8 += static_cast<char>(0xC0U | code >> 6U);
      utf8 += static_cast<char>(0x80U | (code & 0x3FU));
    }
  }
  return utf8;
}

std::optional<std::string> alsLatin1(std::string_view utf8) {
  std::string latin1;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    unsigned code = static_cast<unsigned char>(utf8[i]);
    if (code == 0xC2U || code == 0xC3U) {
      // The way back: 0xC3 0xBC gives 0xC0 | 0x3C = 0xFC. `at` throws if the second byte is
      // missing.
      code = (code & 0x03U) << 6U | (static_cast<unsigned char>(utf8.at(++i)) & 0x3FU);
    } else if (code >= 0x80U) {
      return std::nullopt;
    }
    latin1 += static_cast<char>(code);
  }
  return latin1;
}

std::string zitiert(std::string_view utf8) {
  std::size_t laenge = std::min<std::size_t>(utf8.size(), 60);
  // Moves the cut at 60 bytes forward to the end of a character, so none is split.
  while (laenge < utf8.size() && istFolgebyte(utf8[laenge])) {
    ++laenge;
  }
  return einzeilig('"' + std::string(utf8.substr(0, laenge)) +
                   (laenge < utf8.size() ? "…\"" : "\""));
}

std::string meldungVon(const std::exception& fehler) {
  // A `HostFehler` is already in UTF-8. Other messages are read as ISO-8859-1.
  return dynamic_cast<const HostFehler*>(&fehler) != nullptr ? fehler.what()
                                                             : alsUtf8(fehler.what());
}

std::string einzeilig(std::string text) {
  std::ranges::replace_if(
      text, [](unsigned char code) { return code < 0x20 || code == 0x7F; }, '?');
  return text;
}

// `endl` flushes, which a plain line break would not do on a pipe.
void antworte(const std::string& zeile) { std::cout << zeile << std::endl; }

Status beklage(const std::string& meldung) {
  std::cerr << "kolt-host: " + einzeilig(meldung) + '\n';
  return Status::fehler;
}

}  // namespace kolt::host
