// Whether this build runs under AddressSanitizer. Such a build maps a shadow of the whole
// address space when it starts, so a process held under a small address-space limit cannot
// start at all, and a test that sets such a limit on purpose cannot run there.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define KORVA_TEST_ADDRESS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVA_TEST_ADDRESS_SANITIZED 1
#endif
#endif

namespace korva::test {

#if defined(KORVA_TEST_ADDRESS_SANITIZED)
inline constexpr bool kAddressSanitized = true;
#else
inline constexpr bool kAddressSanitized = false;
#endif

}  // namespace korva::test
