// The global allocation functions of the command-line tool, on malloc.
//
// The tool is linked with mimalloc, whose own operator new ends the process
// when memory runs out. These replacements take precedence over it and keep
// the language's contract: the new handler is called, then std::bad_alloc is
// thrown, which the tool reports as "nincs eleg memoria". malloc and free are
// still mimalloc's.
//
// A destructor of an nlohmann-json array or object allocates a stack for the
// values it holds, and a destructor whose allocation throws ends the process
// (status 134). So a reserve is held from the start: when memory first runs
// out, it is given back, the allocation is tried again, and the JSON writer
// is told to fail at its next value, outside any destructor
// (JsonMemoriaElfogyott). Later failures throw std::bad_alloc.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "magyarazat/json.h"

namespace {

constexpr std::size_t kTartalek = std::size_t{1} << 20;

void* gTartalek = nullptr;

// The new handler: gives the reserve back once, else fails the allocation.
void Elfogyott() {
  if (gTartalek == nullptr) throw std::bad_alloc();
  std::free(gTartalek);
  gTartalek = nullptr;
  JsonMemoriaElfogyott();
}

// Runs before main (after the allocator's options are set): without memory
// for the reserve, there is none, and the handler only fails.
const bool gTartalekKesz = [] {
  gTartalek = std::malloc(kTartalek);
  std::set_new_handler(Elfogyott);
  return true;
}();

void* Foglal(std::size_t n) {
  if (n == 0) n = 1;
  for (;;) {
    if (void* p = std::malloc(n)) return p;
    const std::new_handler kezelo = std::get_new_handler();
    if (kezelo == nullptr) throw std::bad_alloc();
    kezelo();
  }
}

void* IgazitvaFoglal(std::size_t n, std::align_val_t igazitas) {
  const auto a = static_cast<std::size_t>(igazitas);
  // aligned_alloc wants a size that is a multiple of the alignment.
  if (n == 0) n = 1;
  if (n > SIZE_MAX - a) throw std::bad_alloc();
  n = (n + a - 1) / a * a;
  for (;;) {
    if (void* p = std::aligned_alloc(a, n)) return p;
    const std::new_handler kezelo = std::get_new_handler();
    if (kezelo == nullptr) throw std::bad_alloc();
    kezelo();
  }
}

}  // namespace

void* operator new(std::size_t n) { return Foglal(n); }
void* operator new[](std::size_t n) { return Foglal(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Foglal(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Foglal(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t n, std::align_val_t a) { return IgazitvaFoglal(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return IgazitvaFoglal(n, a); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  try {
    return IgazitvaFoglal(n, a);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  try {
    return IgazitvaFoglal(n, a);
  } catch (...) {
    return nullptr;
  }
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
