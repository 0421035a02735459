#pragma once

#include <ctime>
#include <string>

/// A point in time (libkoltutil).
class KoltDate {
 public:
  explicit KoltDate(const std::tm& zeit);
  virtual ~KoltDate();

  /// `format` is a strftime format such as "%Y%m%d".
  std::string getFormatted(const std::string& format) const;

 private:
  std::tm zeit_;
};
