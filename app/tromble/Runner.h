#pragma once
#include "FrontEnd.h"
#include "Options.h"

namespace tromble::app {

/// Sets up the engine from the options, plays the game until the frame limit, the end of the
/// given seconds or a quit, and writes the report. Returns the process exit status.
int Run(const Options& options);

}  // namespace tromble::app
