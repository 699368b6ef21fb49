#include <gmock/gmock.h>

/// The leak checker of clang 16 can misjudge where the GL driver's thread-local data lies, and crash reading it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
