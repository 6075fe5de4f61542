// Reading UTF-8 byte by byte, for showing names and file names safely.
#pragma once

#include <cstddef>
#include <string_view>

// The length of the well-formed UTF-8 sequence of 2 to 4 bytes at s[i], with
// its code point stored in `kod`, or 0 when the bytes there start none
// (overlong forms, surrogates and values past U+10FFFF are not well formed).
inline std::size_t Utf8Hossz(std::string_view s, std::size_t i, char32_t& kod) {
  const unsigned c = static_cast<unsigned char>(s[i]);
  std::size_t n;
  char32_t legkisebb;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, kod = c & 0x1Fu, legkisebb = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, kod = c & 0x0Fu, legkisebb = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, kod = c & 0x07u, legkisebb = 0x10000;
  } else {
    return 0;
  }
  if (s.size() - i < n) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const unsigned d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0u) != 0x80u) return 0;
    kod = (kod << 6) | (d & 0x3Fu);
  }
  if (kod < legkisebb || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) return 0;
  return n;
}
