// The program's entry point: being written.
#include <cstdio>
int main() {
  std::puts("Quillbee: the game window is not built yet.");
  return 0;
}
