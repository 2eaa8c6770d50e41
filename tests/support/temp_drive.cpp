#include "tests/support/temp_drive.h"

#include <cstdlib>
#include <filesystem>

#include "platform/dos_path.h"

TempDrive::TempDrive(char letter) : letter_(letter) {
    // A valid 8.3 name keeps its own DOS form; a longer one would get an
    // alias that shifts while parallel tests add and remove their folders.
    std::string pattern = (std::filesystem::temp_directory_path() / "kvXXXXXX").string();
    host_dir_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    const std::string variable = std::string("KSTV_DRIVE_") + letter_;
    setenv(variable.c_str(), host_dir_.c_str(), 1);
    dos_path_reset();
}

TempDrive::~TempDrive() {
    const std::string variable = std::string("KSTV_DRIVE_") + letter_;
    unsetenv(variable.c_str());
    dos_path_reset();
    std::error_code ignored;
    if (!host_dir_.empty()) std::filesystem::remove_all(host_dir_, ignored);
}

std::string TempDrive::dos(const std::string& name) const { return std::string(1, letter_) + ":\\" + name; }
