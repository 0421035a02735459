/*
 * Answers the logger, dialog and settings calls of a plug-in from one `Umgebung` shared by the
 * whole process. The host fills it through `umgebung()`; each logger or dialog call is then packed
 * into a record and handed to the matching callback, or dropped when there is none. Loggers are
 * made on first request, one per category, and stay. The lock guards only their map, so callbacks
 * can run on several threads at once.
 */
#include "koltutil/umgebung.h"

#include <map>
#include <mutex>
#include <utility>

#include "kolt/dialog.h"
#include "kolt/logger.h"

namespace kolt::host {
namespace {

// These are built when the library is loaded, and so outlive the static objects of any plug-in,
// whose destructors still write traces.
Umgebung dieUmgebung;

// Stores nothing but its category and looks at `dieUmgebung` on each call, so a new callback also
// reaches loggers that were handed out earlier.
class UmgebungsLogger final : public logger::Logger {
 public:
  explicit UmgebungsLogger(std::string kategorie) : kategorie_(std::move(kategorie)) {}

  bool isDebugEnabled() const override { return dieUmgebung.debug; }

  void debug(const std::string& text) override { schreibe("debug", text); }
  // The two numbers are not passed on, since a `Logzeile` has no place for them.
  void log(const std::string& kontext, int, const std::string& text, int) override {
    schreibe("log", kontext + ": " + text);
  }
  void traceEnter(const std::string& name) override { schreibe("traceEnter", name); }
  void traceLeave(const std::string& name) override { schreibe("traceLeave", name); }
  void traceCtorEnter(const std::string& text) override { schreibe("traceCtorEnter", text); }
  void traceCtorLeave(const std::string& text) override { schreibe("traceCtorLeave", text); }
  void traceDtorEnter(const std::string& text) override { schreibe("traceDtorEnter", text); }
  void traceDtorLeave(const std::string& text) override { schreibe("traceDtorLeave", text); }

 private:
  void schreibe(const char* art, const std::string& text) const {
    // Needed although `getInstance` tests the same thing: a plug-in may still hold its logger
    // after the host has removed the callback.
    if (dieUmgebung.logger) {
      dieUmgebung.logger({kategorie_, art, text});
    }
  }

  std::string kategorie_;
};

std::mutex loggerSperre;
// A map does not move its elements when it grows, and nothing is erased, so the pointers from
// `getInstance` stay valid.
std::map<std::string, UmgebungsLogger> loggerJeKategorie;

void zeige(const char* art, std::initializer_list<const char*> texte, int prozent, int maximum) {
  if (dieUmgebung.dialog) {
    Dialogaufruf aufruf{art, {}, prozent, maximum};
    // Copies the characters, so the callback may keep the record. Each pointer must be a
    // NUL-terminated text, not null.
    aufruf.texte.assign(texte.begin(), texte.end());
    dieUmgebung.dialog(aufruf);
  }
}

}  // namespace

Umgebung& umgebung() { return dieUmgebung; }

}  // namespace kolt::host

kolt::logger::Logger* kolt::logger::Logger::getInstance(const std::string& kategorie) {
  if (!host::dieUmgebung.logger) {
    return nullptr;
  }
  const std::lock_guard sperre(host::loggerSperre);
  // The first argument is the key, the second builds the logger. An existing entry is left alone,
  // so the same category gives the same pointer.
  return &host::loggerJeKategorie.try_emplace(kategorie, kategorie).first->second;
}

namespace kolt::koltutil {

// Takes the setting as it is now; a later change in the environment does not reach this object.
Einstellungen::Einstellungen() : ohneDialoge_(host::dieUmgebung.basisNoMessageboxes) {}
Einstellungen::~Einstellungen() = default;
bool Einstellungen::basisNoMessageboxes() const { return ohneDialoge_; }

}  // namespace kolt::koltutil

void initDialog(const char* t1, const char* t2, const char* t3, const char* t4, const char* t5,
                const char* t6, const char* t7, const char* t8, const char* t9, const char* t10,
                short prozent, short maximum) {
  kolt::host::zeige("initDialog", {t1, t2, t3, t4, t5, t6, t7, t8, t9, t10}, prozent, maximum);
}

void updateDialog(const char* t1, const char* t2, const char* t3, const char* t4, const char* t5,
                  const char* t6, const char* t7, const char* t8, const char* t9, const char* t10,
                  short prozent, short maximum) {
  kolt::host::zeige("updateDialog", {t1, t2, t3, t4, t5, t6, t7, t8, t9, t10}, prozent, maximum);
}

void closeDialog() { kolt::host::zeige("closeDialog", {}, 0, 0); }
