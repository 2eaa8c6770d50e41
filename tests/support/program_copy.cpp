#include "tests/support/program_copy.h"

#include <filesystem>

CommandOutcome install_program_copy(const std::string& folder, const std::string& program,
                                    const std::string& set_resource_path_tool) {
    const std::string copy = (std::filesystem::path(folder) / "KSTV.EXE").string();
    std::filesystem::copy_file(program, copy);
    return run_command(set_resource_path_tool + " " + copy + " " + folder);
}
