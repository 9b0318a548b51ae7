/*
 * Prepares the console, then passes the program's arguments and the standard streams to RunCli.
 */
#include <iostream>

#include "cli/platform.h"
#include "cli/run_cli.h"

int main(int argc, char** argv) {
  tilewright::cli::PrepareConsole();
  return tilewright::cli::RunCli(tilewright::cli::ProgramArguments(argc, argv), std::cout, std::cerr);
}
