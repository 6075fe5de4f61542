// The global allocation functions of the command-line tool, on malloc.
//
// The tool is linked with mimalloc, whose own operator new ends the process
// when memory runs out. These replacements take precedence over it and keep
// the language's contract: the new handler is called, then std::bad_alloc is
// thrown, which the tool reports as "nincs eleg memoria". malloc and free are
// still mimalloc's.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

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
