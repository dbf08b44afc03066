// Whole numbers from the environment, for the long tests whose length a soak run raises.
#pragma once
#include <cstdlib>

namespace qbtest {

// The number in the environment variable `name`, or `fallback` when it is unset or empty.
inline int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

}  // namespace qbtest
