#pragma once

#include <string>

namespace kolt::logger {

/// The host's logger of one category (libkoltutil). Any thread may use it.
class Logger {
 public:
  /// May answer null. The host owns the logger and keeps it for as long as a plug-in is loaded.
  static Logger* getInstance(const std::string& kategorie);

  virtual bool isDebugEnabled() const = 0;

  virtual void debug(const std::string& text) = 0;
  virtual void log(const std::string& kontext, int, const std::string& text, int) = 0;

  virtual void traceEnter(const std::string& name) = 0;
  virtual void traceLeave(const std::string& name) = 0;
  virtual void traceCtorEnter(const std::string& text) = 0;
  virtual void traceCtorLeave(const std::string& text) = 0;
  virtual void traceDtorEnter(const std::string& text) = 0;
  virtual void traceDtorLeave(const std::string& text) = 0;

 protected:
  ~Logger() = default;
};

}  // namespace kolt::logger
