#pragma once

#include <string>

#include "kolt/logger.h"

namespace kolt::logger {

/// Writes to a logger that may be absent. Traces and debug lines are written only while the
/// logger's debug test holds, which is asked anew for every line.
///
/// Exit traces are explicit calls and not a destructor's work, because they must not be written
/// while an exception passes.
class Protokoll {
 public:
  explicit Protokoll(Logger* logger) : logger_(logger) {}

  /// Written whatever the debug test says.
  void log(const std::string& kontext, const std::string& text) const {
    constexpr int stufe = 99;
    if (logger_ != nullptr) {
      logger_->log(kontext, stufe, text, stufe);
    }
  }

  /// Calls `erzeugeText` only when the line is wanted.
  template <class Textquelle>
  void debug(const Textquelle& erzeugeText) const {
    if (istDebugAktiv()) {
      logger_->debug(erzeugeText());
    }
  }

  void enter(const char* name) const { trace(&Logger::traceEnter, name); }
  void leave(const char* name) const { trace(&Logger::traceLeave, name); }
  void ctorEnter(const char* text) const { trace(&Logger::traceCtorEnter, text); }
  void ctorLeave(const char* text) const { trace(&Logger::traceCtorLeave, text); }

  /// Runs `abfrage` between an entry trace and an exit trace, and answers what it answers.
  template <class Abfrage>
  auto verfolge(const char* name, const Abfrage& abfrage) const {
    enter(name);
    auto antwort = abfrage();
    leave(name);
    return antwort;
  }

  /// Both traces of a destructor.
  void dtor(const char* text) const noexcept {
    try {
      trace(&Logger::traceDtorEnter, text);
      trace(&Logger::traceDtorLeave, text);
    } catch (...) {
      // Losing a trace line is better than ending the host's process.
    }
  }

 private:
  bool istDebugAktiv() const { return logger_ != nullptr && logger_->isDebugEnabled(); }

  void trace(void (Logger::*schreibe)(const std::string&), const char* text) const {
    if (istDebugAktiv()) {
      (logger_->*schreibe)(text);
    }
  }

  Logger* logger_;
};

}  // namespace kolt::logger
