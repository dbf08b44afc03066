// Whole files and in-memory records as byte vectors, for tests that compare them exactly.
#pragma once
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qbtest {

// Every byte of the file; empty when it cannot be read.
inline std::vector<char> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The memory image of a record, as the game stores it.
template <typename T>
std::vector<char> BytesOf(const T& value) {
  const char* p = reinterpret_cast<const char*>(&value);
  return {p, p + sizeof value};
}

}  // namespace qbtest
