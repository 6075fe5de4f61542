// SHA-256 of a byte string (FIPS 180-4), to name the task an answer was
// written for.
#pragma once

#include <string>
#include <string_view>

// The digest of `bajtok` as 64 lowercase hex digits. Linear in the length.
std::string Sha256Hex(std::string_view bajtok);
