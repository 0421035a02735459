// Text and number conversions (libkoltutil). Texts are ISO-8859-1, with a decimal comma.
// None of them rejects its input, and all may be called from any thread.
#pragma once

#include <cstdint>
#include <string>

int string2Int(const std::string& text);
std::int32_t string2Long(const std::string& text);
std::int64_t string2Int64(const std::string& text);
double string2Double(const std::string& text);

std::string int2String(int zahl);
std::string long2String(std::int32_t zahl);
std::string double2String(double zahl, std::uint32_t stellen);

bool isNumeric(const std::string& text);

/// Brings a number to `laenge` characters with leading zeros.
std::string formatNumeric(const std::string& text, std::uint32_t laenge);
/// The host's normal form of a whole number.
std::string formatNumeric(const std::string& text);
/// The host's normal form of an amount with cents.
std::string formatFloat(const std::string& text);
std::string trimLeadingZero(const std::string& text);

std::string toupper(const std::string& text);
std::string tolower(const std::string& text);
std::string reverse(const std::string& text);
/// What stands before `trenner`.
std::string left(const std::string& text, const std::string& trenner);
/// Fills a text up to `laenge` characters.
std::string formatRight(const std::string& text, std::uint32_t laenge, char fuellzeichen);
/// The text without any `zeichen`.
std::string removeSpecialChars(const std::string& text, char zeichen);
/// Replaces every occurrence of `muster`.
std::string replacePattern(const std::string& text, const std::string& muster,
                           const std::string& ersatz);
