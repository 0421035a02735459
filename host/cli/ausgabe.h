// What kolt-host says: answers on standard output, errors on standard error, all in UTF-8.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace kolt::host {

/// The exit status. Of several, the highest holds.
enum class Status { gut = 0, beanstandet = 1, fehler = 2 };

std::string alsUtf8(std::string_view latin1);

/// Expects valid UTF-8. Nothing when it has a character that ISO-8859-1 lacks.
std::optional<std::string> alsLatin1(std::string_view utf8);

/// In double quotes, for an error line. A very long text is cut.
std::string zitiert(std::string_view utf8);

/// The message in UTF-8, whether the exception is the host's or the plug-in's.
std::string meldungVon(const std::exception& fehler);

/// The text with its control characters replaced, so that it stays on its line.
std::string einzeilig(std::string text);

/// Writes one line at once, so that a reader of the pipe has it before the next case is read.
void antworte(const std::string& zeile);

/// Writes one line of error.
Status beklage(const std::string& meldung);

/// Runs `aufgabe`, and turns its exception into an error line that begins with `ort`.
template <class Aufgabe>
Status versuche(const std::string& ort, const Aufgabe& aufgabe) {
  try {
    return aufgabe();
  } catch (const std::exception& fehler) {
    return beklage((ort.empty() ? "" : ort + ": ") + meldungVon(fehler));
  }
}

}  // namespace kolt::host
