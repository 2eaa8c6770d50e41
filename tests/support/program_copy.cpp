#include "tests/support/program_copy.h"

#include <filesystem>
#include <fstream>

CommandOutcome install_program_copy(const std::string& folder, const std::string& program,
                                    const std::string& set_resource_path_tool) {
    const std::string copy = (std::filesystem::path(folder) / "KSTV.EXE").string();
    std::filesystem::copy_file(program, copy);
    return run_command(set_resource_path_tool + " " + copy + " " + folder);
}

CommandOutcome run_program_script(const std::string& folder, const std::string& script,
                                  const std::string& options, const std::string& settings) {
    std::ofstream(std::filesystem::path(folder) / "script") << script;
    return run_command("cd " + folder + " && " + settings +
                       " KSTV_SCRIPT=script KSTV_LOG=log KSTV_POLL_LIMIT=20000 ./KSTV.EXE " + options);
}
