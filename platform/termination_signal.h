// SIGTERM and SIGHUP: the request to end the program. The handlers only
// note the signal; the loops that wait for input and the long operations
// ask for it, and the program's action ends the run.
#pragma once

// Installs the handlers. A handler found in place (the window library's,
// which turns the signal into an event that ends its wait for input) is
// still told, so a driver blocked waiting for events wakes up.
void install_termination_handlers();
// Stops telling the handler found in place, before it goes away with the
// display.
void release_termination_chain();

// The signal that asked the program to end and has not been acted on; 0
// when none.
int termination_signal();

// The program's action on the signal; it is expected not to return.
void set_termination_action(void (*action)(int signal));
// Runs the action when a signal has arrived, after clearing the request so
// that the action's own work is not stopped by it. Called wherever the
// program waits for input.
void act_on_termination();
