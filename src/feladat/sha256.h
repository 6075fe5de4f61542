// SHA-256 (FIPS 180-4) of a byte string, for naming a task by its bytes: the
// exercise set's index and the grader's answers name tasks by their hash.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The 32 bytes of the SHA-256 digest of `bajtok`. Linear in their length.
std::array<std::uint8_t, 32> Sha256(std::string_view bajtok);

// The same digest as 64 lowercase hexadecimal digits.
std::string Sha256Hexa(std::string_view bajtok);
