/*
 * Adds an error code to `std::runtime_error`, which keeps the message that `what` returns.
 */
#include "kolt/exception.h"

namespace kolt::exception {

KoltException::KoltException(kolt_fehlercode fehlercode, const std::string& meldung)
    : std::runtime_error(meldung), fehlercode(fehlercode) {}

KoltException::~KoltException() = default;

const char* KoltException::what() const noexcept { return std::runtime_error::what(); }

}  // namespace kolt::exception
