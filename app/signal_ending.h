// Ending the run on SIGTERM or SIGHUP, without the Quit question: unsaved
// changes go to a recovery copy (commands/recovery_copy.h) whose path is
// written to standard error, then the program tears down as after Quit and
// exits with status 128 + the signal's number. The next start names the
// recovery copies it finds.
#pragma once
#include <string>

#include "app/startup_steps.h"

// Installs the handlers and the action, once the display is open (so the
// window library's own handler is found and still told). start_folder
// ("C:\DIR\") receives an untitled picture's copy.
void prepare_signal_ending(const StartupSteps& steps, const std::string& start_folder);
// Names on standard error the recovery copies in the start folder and, when
// a picture is named on the command line, in its folder.
void name_recovery_copies(const std::string& start_folder, const std::string& picture_path);
