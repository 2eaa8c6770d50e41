#include "app/startup_steps.h"

// Entries are filled as the subsystems that provide them are built in.
const StartupSteps startup_steps = {};
