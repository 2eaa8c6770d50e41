#include "platform/termination_signal.h"

#include <csignal>

namespace {

volatile sig_atomic_t pending_signal = 0;
volatile sig_atomic_t chain_enabled = 0;
struct sigaction found_for_term {};
struct sigaction ours {};
void (*termination_action)(int) = nullptr;

void note_signal(int signal);

bool found_handler_is_function() {
    return found_for_term.sa_handler != note_signal && (found_for_term.sa_flags & SA_SIGINFO) == 0 &&
           found_for_term.sa_handler != SIG_DFL && found_for_term.sa_handler != SIG_IGN &&
           found_for_term.sa_handler != nullptr;
}

// Notes the signal; the handler found for SIGTERM hears of either signal as
// SIGTERM. It may put itself back in place (handlers of old System V
// habits do), so ours is installed again after it.
void note_signal(int signal) {
    pending_signal = signal;
    if (chain_enabled == 0 || !found_handler_is_function()) return;
    found_for_term.sa_handler(SIGTERM);
    sigaction(SIGTERM, &ours, nullptr);
}

} // namespace

void install_termination_handlers() {
    ours.sa_handler = note_signal;
    sigemptyset(&ours.sa_mask);
    ours.sa_flags = 0;
    sigaction(SIGTERM, &ours, &found_for_term);
    sigaction(SIGHUP, &ours, nullptr);
    chain_enabled = found_handler_is_function() ? 1 : 0;
}

void release_termination_chain() { chain_enabled = 0; }

int termination_signal() { return pending_signal; }

void set_termination_action(void (*action)(int)) { termination_action = action; }

void act_on_termination() {
    const int signal = pending_signal;
    if (signal == 0 || termination_action == nullptr) return;
    pending_signal = 0;
    termination_action(signal);
}
