// A private X server (Xvfb) for one test program: started on a free
// display number, named in DISPLAY while it runs, stopped at the end.
#pragma once
#include <string>
#include <sys/types.h>

class XvfbServer {
public:
    // Starts the server; running() is false when Xvfb could not start.
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool running() const { return !display_.empty(); }
    // ":N", also set in DISPLAY (WAYLAND_DISPLAY is unset).
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};
