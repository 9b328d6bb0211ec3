#include <cstdlib>

const char* ZAXGetEnv(const char* name) { return std::getenv(name); }
