// The LAN tests run inside a network of their own, made before the first test: nothing they send
// leaves it, and nothing they bind is seen outside it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/support/private_network.h"

int main(int argc, char** argv) {
    bool listing = false;
    for (int i = 1; i < argc; ++i) listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    if (!listing) {
        std::string error;
        if (!EnterPrivateNetwork(&error)) {
            std::fprintf(stderr, "no private network for the LAN tests: %s\n", error.c_str());
            return 1;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
