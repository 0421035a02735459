// The entries of the form table and the field table, and their keys.
//
// A key keeps its hash value once it has been asked for, even when it is const, so two threads must
// not hash the same key object. Each key class is also the hash functor for its own kind.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "kolt/kolt_object.h"

namespace tamVorin {

/// The common base of the three tables.
class DataTabelle {
 public:
  DataTabelle() = default;
  DataTabelle(const DataTabelle&) = delete;
  DataTabelle& operator=(const DataTabelle&) = delete;
  virtual ~DataTabelle() = default;
};

class FeldJahrKey {
 public:
  FeldJahrKey() = default;
  FeldJahrKey(std::string jahr, std::string feldkennung);
  FeldJahrKey(const FeldJahrKey&) = default;
  FeldJahrKey& operator=(const FeldJahrKey&) = default;
  virtual ~FeldJahrKey() = default;

  std::uint32_t hashCode() const;
  std::uint32_t operator()(const FeldJahrKey& key) const { return key.hashCode(); }
  bool operator==(const FeldJahrKey& anderer) const;

  /// One line for diagnosis. Hashes the key, and leaves the stream set to `boolalpha`.
  friend std::ostream& operator<<(std::ostream& aus, const FeldJahrKey& key);

 private:
  std::string jahr_;
  std::string feldkennung_;
  mutable bool hashCodeSet_ = false;
  mutable std::uint32_t hashCode_ = 0;
};

/// One field of one year.
class Feld : public KoltObject {
 public:
  Feld() { leer = true; }
  Feld(std::string jahr, std::string feldkennung);

  FeldJahrKey getKey() const { return {jahr, feldkennung}; }

  std::string jahr;
  std::string feldkennung;
  std::int32_t sortId = 0;  ///< Of the field's form.
};

class FormularKey {
 public:
  FormularKey() = default;
  FormularKey(std::int32_t jahr, std::uint32_t sortId) : jahr_(jahr), sortId_(sortId) {}
  FormularKey(const FormularKey&) = default;
  FormularKey& operator=(const FormularKey&) = default;
  virtual ~FormularKey() = default;

  std::uint32_t hashCode() const;
  std::uint32_t operator()(const FormularKey& key) const { return key.hashCode(); }
  bool operator==(const FormularKey& anderer) const;

  /// One line for diagnosis. Hashes the key, and leaves the stream set to `boolalpha`.
  friend std::ostream& operator<<(std::ostream& aus, const FormularKey& key);

 private:
  std::int32_t jahr_ = 0;
  std::uint32_t sortId_ = 0;
  mutable bool hashCodeSet_ = false;
  mutable std::uint32_t hashCode_ = 0;
};

/// One form of one year. Forms compare by their sort id alone.
class Formular : public KoltObject {
 public:
  Formular() { leer = true; }
  Formular(std::int32_t jahr, std::uint32_t sortId) : jahr(jahr), sortId(sortId) {}

  virtual bool operator>(const Formular& anderes) const { return sortId > anderes.sortId; }
  virtual bool operator<(const Formular& anderes) const { return sortId < anderes.sortId; }
  virtual bool operator==(const Formular& anderes) const { return sortId == anderes.sortId; }

  FormularKey getKey() const { return {jahr, sortId}; }
  /// Such as "2010#USt2A".
  std::string getStringKey() const;

  std::int32_t jahr = 0;
  std::uint32_t sortId = 0;
  std::string vordruckName;
  std::int32_t unterfallart = 0;
  /// These two mean something to the host only.
  std::uint32_t wert1 = 0;
  std::uint32_t wert2 = 0;
};

}  // namespace tamVorin
