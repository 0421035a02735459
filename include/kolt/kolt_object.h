#pragma once

#include <cstdint>

/// Root of the host's class library.
class KoltObject {
 public:
  KoltObject() = default;
  KoltObject(const KoltObject&) = default;
  KoltObject& operator=(const KoltObject&) = default;
  virtual ~KoltObject() = default;

  /// Set by a derived default constructor: the object holds no data.
  bool leer = false;
  std::int32_t reserve = 0;
};
