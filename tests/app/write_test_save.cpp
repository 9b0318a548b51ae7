// Writes a small valid savegame (version 49, two maps) for the tests that start the real
// program with a file.
#include <cstdio>

#include "support/save_builder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_test_save PATH\n");
    return 2;
  }
  tilewright::testing::WriteBytes(argv[1], tilewright::testing::BuildSave({.Version = 49, .ExtraMaps = 1}).Bytes);
  return 0;
}
