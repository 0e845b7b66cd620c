#include <cstdio>

int main() {
  std::puts("orbeta-lab: the simulated laboratory is not built yet.");
  return 1;
}
