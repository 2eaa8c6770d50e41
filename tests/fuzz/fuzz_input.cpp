#include "tests/fuzz/fuzz_input.h"

#include <cstdio>

#include "tests/support/temp_drive.h"

std::string write_fuzz_input(const char* name, const uint8_t* data, size_t size) {
    static TempDrive drive;
    FILE* file = std::fopen(drive.host(name).c_str(), "wb");
    if (file == nullptr) return "";
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    return drive.dos(name);
}
