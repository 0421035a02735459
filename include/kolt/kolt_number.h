#pragma once

#include <cstdint>
#include <memory>
#include <string>

/// The host's integer wrapper. Its assignment is the host's (libkoltbasis).
class KoltSafeInt {
 public:
  explicit KoltSafeInt(std::int32_t wert) : wert(wert) {}
  KoltSafeInt(const KoltSafeInt&) = default;
  KoltSafeInt& operator=(const KoltSafeInt& anderer);
  virtual ~KoltSafeInt() = default;

  std::int32_t wert;
  std::int32_t reserve = 0;
};

/// An exact decimal number (libkoltbasis). Copies are cheap and independent.
class KoltNumber {
 public:
  enum class RUNDUNG { kaufmaennisch = 0, abrunden = 1, aufrunden = 2 };

  /// From a text with a decimal comma.
  explicit KoltNumber(const std::string& text);
  explicit KoltNumber(const KoltSafeInt& ganzeZahl);

  KoltNumber operator+(const KoltNumber& andere) const;
  KoltNumber operator-(const KoltNumber& andere) const;

  bool operator==(const KoltNumber& andere) const;
  bool operator==(std::int32_t ganzeZahl) const;
  bool operator<(const KoltNumber& andere) const;
  bool operator>(const KoltNumber& andere) const;

  /// The number at `stellen` decimal places, in a form that the text constructor reads back.
  std::string toString(int stellen, bool, RUNDUNG rundung) const;

 private:
  struct Wert;
  explicit KoltNumber(Wert wert);

  std::shared_ptr<const Wert> wert_;
};
