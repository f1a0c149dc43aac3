// The few parts of libc++ that are not in its headers. Its own archive is built for a system with a red zone.
#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/support/report.h"

_LIBCPP_BEGIN_NAMESPACE_STD

void __libcpp_verbose_abort(const char* reason, ...) { foyer::Panic(reason); }

template class basic_string<char>;
template string operator+(const char*, const string&);

__shared_count::~__shared_count() = default;
__shared_weak_count::~__shared_weak_count() = default;

void __shared_weak_count::__release_weak() noexcept {
  if (__shared_weak_owners_-- == 0) __on_zero_shared_weak();
}

__shared_weak_count* __shared_weak_count::lock() noexcept {
  if (use_count() == 0) return nullptr;
  __add_shared();
  return this;
}

const void* __shared_weak_count::__get_deleter(const type_info&) const noexcept { return nullptr; }

size_t __next_prime(size_t number) {
  const auto is_prime = [](size_t candidate) {
    for (size_t divisor = 2; divisor * divisor <= candidate; ++divisor) {
      if (candidate % divisor == 0) return false;
    }
    return true;
  };
  while (!is_prime(number)) ++number;
  return number;
}

// Sorting plain numbers in their natural order.
template <class Compare, class Iterator>
void __sort(Iterator first, Iterator last, Compare) {
  std::sort(first, last, [](auto a, auto b) { return a < b; });
}
template void __sort<__less<unsigned char>&>(unsigned char*, unsigned char*, __less<unsigned char>&);
template void __sort<__less<unsigned short>&>(unsigned short*, unsigned short*, __less<unsigned short>&);
template void __sort<__less<int>&>(int*, int*, __less<int>&);
template void __sort<__less<unsigned>&>(unsigned*, unsigned*, __less<unsigned>&);
template void __sort<__less<unsigned long>&>(unsigned long*, unsigned long*, __less<unsigned long>&);
template void __sort<__less<double>&>(double*, double*, __less<double>&);

_LIBCPP_END_NAMESPACE_STD
