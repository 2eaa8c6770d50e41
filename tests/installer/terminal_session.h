// Runs a program in a real terminal: a private tmux server with one 80 x 25
// pane, keys sent with send-keys, the screen read with capture-pane. Waits
// poll the screen until the expected text shows or a timeout passes.
#pragma once
#include <functional>
#include <string>
#include <vector>

class TerminalSession {
public:
    // Starts command (a shell command line) in folder. The pane stays after
    // the command ends, which then prints "[exit N]".
    TerminalSession(const std::string& folder, const std::string& command);
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    bool started() const { return started_; }
    // tmux key names ("F1", "Down", "Enter", "Escape"), one per element.
    void keys(const std::vector<std::string>& names);
    // Text typed literally.
    void type(const std::string& text);
    // The screen as text; with_attributes adds the terminal's SGR codes.
    std::string screen(bool with_attributes = false);
    // Row 1 to 25 of the screen.
    std::string row(int number);
    // How long a wait lasts by default: generous, since a loaded machine
    // may take seconds to start tmux and the program.
    static constexpr int patience_ms = 30000;
    // True once check holds, polled until the timeout.
    static bool wait_until(const std::function<bool()>& check, int timeout_ms = patience_ms);
    // True once text is on the screen (within the timeout).
    bool wait_for(const std::string& text, bool with_attributes = false, int timeout_ms = patience_ms);
    // True once row number holds text (trailing blanks ignored).
    bool wait_for_row(int number, const std::string& text, int timeout_ms = patience_ms);
    // The screen with the lines scrolled off it, for what is printed at the end.
    std::string transcript();
    // Waits for the command to end; its exit status, or -1 on timeout.
    int wait_for_exit(int timeout_ms = patience_ms);
    // Everything the program wrote to the terminal since the session began.
    std::string output_log();

private:
    std::vector<std::string> tmux(const std::vector<std::string>& arguments) const;
    std::string run(const std::vector<std::string>& arguments) const;

    std::string work_dir_;
    std::string socket_;
    std::string log_;
    bool started_ = false;
};
