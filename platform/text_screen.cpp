#include "platform/text_screen.h"

#include <cstdio>

void text_screen_print_line(const char* text) {
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void text_screen_clear() {}

void host_report_line(const char* text) {
    std::fputs(text, stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}
