#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

enum class kolt_fehlercode : std::int32_t { ungueltigesFormat = 610001002 };

namespace kolt::exception {

/// Root of the host's exceptions (libkoltutil). The message is ISO-8859-1.
class KoltException : public std::runtime_error {
 public:
  KoltException(kolt_fehlercode fehlercode, const std::string& meldung);
  ~KoltException() override;

  const char* what() const noexcept override;

  kolt_fehlercode fehlercode;
};

/// A text does not have the form that was asked for.
class InvalidFormatException : public KoltException {
 public:
  using KoltException::KoltException;
};

}  // namespace kolt::exception
