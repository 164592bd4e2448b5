// Tests that end the program by throwing through Qt's event delivery, which is not exception-safe:
// the events being delivered at that moment are never freed. The program itself never throws (it
// leaves the process), so such tests hide their allocations from the leak checker, and only theirs.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace testing_support {

class ThrowingThroughQt {
 public:
  ThrowingThroughQt() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
  }
  ~ThrowingThroughQt() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
  }
  ThrowingThroughQt(const ThrowingThroughQt&) = delete;
  ThrowingThroughQt& operator=(const ThrowingThroughQt&) = delete;
};

}  // namespace testing_support
