#include "platform/break_handler.h"

#include <csignal>

void install_break_handler() {
    // Ctrl-Break answers "continue": the signal is simply ignored. Keys that
    // a terminal would turn into SIGINT reach the program as SIGINT too.
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}
