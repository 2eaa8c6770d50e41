// The factors dialog of Scale.
#pragma once

// The "Set scale factor" dialog over the two factors. True for "Ok" with
// both values valid; a value outside 0.1 to 10.0 shows "Bad value" and
// sets its factor to 1.0. A dialog that cannot be opened beeps and
// answers false.
bool ask_scale_factors(double& horizontal, double& vertical);
