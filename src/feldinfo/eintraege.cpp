#include "feldinfo/eintraege.h"

#include <ostream>
#include <utility>

#include "kolt/hashmap.h"

namespace tamVorin {
namespace {

/// `hashCodeSet` is a copy, and so shows the key as it was before this hashed it.
std::ostream& schreibeHash(std::ostream& aus, bool hashCodeSet, const auto& key) {
  return aus << ", hashCodeSet=" << std::boolalpha << hashCodeSet
             << ", hashCode=" << std::to_string(key.hashCode()) << '}' << std::endl;
}

}  // namespace

FeldJahrKey::FeldJahrKey(std::string jahr, std::string feldkennung)
    : jahr_(std::move(jahr)), feldkennung_(std::move(feldkennung)) {}

std::uint32_t FeldJahrKey::hashCode() const {
  if (!hashCodeSet_) {
    hashCode_ = StringKey()(jahr_ + '#' + feldkennung_);
    hashCodeSet_ = true;
  }
  return hashCode_;
}

bool FeldJahrKey::operator==(const FeldJahrKey& anderer) const {
  return jahr_ == anderer.jahr_ && feldkennung_ == anderer.feldkennung_;
}

std::ostream& operator<<(std::ostream& aus, const FeldJahrKey& key) {
  aus << "FeldJahrKey:={Jahr=" << key.jahr_ << ", Feldkennung=" << key.feldkennung_;
  return schreibeHash(aus, key.hashCodeSet_, key);
}

Feld::Feld(std::string jahr, std::string feldkennung)
    : jahr(std::move(jahr)), feldkennung(std::move(feldkennung)) {}

std::uint32_t FormularKey::hashCode() const {
  if (!hashCodeSet_) {
    hashCode_ = sortId_ * 10000U + static_cast<std::uint32_t>(jahr_);
    hashCodeSet_ = true;
  }
  return hashCode_;
}

bool FormularKey::operator==(const FormularKey& anderer) const {
  return jahr_ == anderer.jahr_ && sortId_ == anderer.sortId_;
}

std::ostream& operator<<(std::ostream& aus, const FormularKey& key) {
  aus << "FormularKey:={Jahr=" << std::to_string(key.jahr_)
      << ", sortId=" << std::to_string(key.sortId_);
  return schreibeHash(aus, key.hashCodeSet_, key);
}

std::string Formular::getStringKey() const { return std::to_string(jahr) + '#' + vordruckName; }

}  // namespace tamVorin
