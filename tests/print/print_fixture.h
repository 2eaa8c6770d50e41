// Print jobs on the program's desktop (headless screen, the built
// KSTV.RES) with LPT1 attached to a file of the test's drive, the pauses
// of printing recorded instead of slept, and pictures of any depth.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/files/command_fixture.h"

class PrintTest : public CommandTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A picture of the depth whose pixel (x, y) is pixel(x, y), open as the
    // current picture; the palette stays the grey ramp (index i is grey i).
    void make_picture(uint16_t width, uint16_t height, uint16_t depth,
                      const std::function<uint8_t(int x, int y)>& pixel);
    // Releases the picture and forgets what LPT1 received and the pauses.
    void next_job();
    // Everything LPT1 received.
    std::string printed() const;

public:
    // The pauses of the job, in milliseconds.
    static std::vector<uint32_t> pauses;
};

// The bytes of a text, for comparing streams with NULs in them.
std::string bytes(std::initializer_list<uint8_t> values);
