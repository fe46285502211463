#include <gtest/gtest.h>

// Removed once real tests exist; keeps CTest from reporting an empty run while the tree is young.
TEST(Build, Compiles) { SUCCEED(); }
