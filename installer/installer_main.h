// The whole installer run; returns the process exit status.
#pragma once

int installer_main();
