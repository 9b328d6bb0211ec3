/*
 * Checks that looking up an undefined variable gives a null pointer.
 */
#include <gtest/gtest.h>

const char* ZAXGetEnv(const char* name);

TEST(Environment, AnUndefinedVariableIsNull) { EXPECT_EQ(ZAXGetEnv("NO_SUCH_VARIABLE"), nullptr); }
