// QUORVEL_ADDRESS_SANITIZER is defined in a build under the address sanitizer: gcc names it by a
// macro, clang 14 only through __has_feature.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define QUORVEL_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVEL_ADDRESS_SANITIZER
#endif
#endif
