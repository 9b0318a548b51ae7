/*
 * Builds the --help text with the pictures' actual colours, and --version from the build's version
 * macro.
 */
#include "cli/help_text.h"

#include "messages/cli_usage.h"
#include "picture/tile_colours.h"

namespace tilewright::cli {

std::string HelpText() { return CliHelpText(picture::ColoursOfThePictures()); }

std::string VersionText() { return CliVersionText(TILEWRIGHT_VERSION); }

}  // namespace tilewright::cli
