// kstvconv: converts picture files between the installed formats.
//   kstvconv [-r FILE.RES] IN OUT   convert IN into OUT, by their extensions
//   kstvconv [-r FILE.RES] -i IN    read IN whole and describe it
// The resource file defaults to KSTV.RES beside the program. Errors are
// reported with the paint program's messages; the exit status is 1.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_path.h"
#include "tools/convert/convert.h"
#include "tools/resbuild/host_resource_file.h"
#include "resources/messages.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: kstvconv [-r FILE.RES] IN OUT\n"
                         "       kstvconv [-r FILE.RES] -i IN\n");
    return 2;
}

std::string default_resources() {
    std::error_code failure;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", failure);
    return failure ? "KSTV.RES" : (program.parent_path() / "KSTV.RES").string();
}

// Existing files are found through their DOS aliases; new ones need a DOS name.
bool to_dos(const std::string& host, bool existing, std::string* dos, std::string* error) {
    if (!existing) return host_file_to_dos(host, dos, error);
    std::error_code failure;
    const std::string absolute = std::filesystem::absolute(host, failure).string();
    if (!failure && std::filesystem::is_regular_file(absolute, failure) &&
        dos_path_from_host(absolute, dos))
        return true;
    *error = host + ": no such file on a DOS drive";
    return false;
}

int fail(const std::string& text) {
    std::fprintf(stderr, "kstvconv: %s\n", text.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string resources = default_resources();
    if (args.size() >= 2 && args[0] == "-r") {
        resources = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    const bool describe = args.size() == 2 && args[0] == "-i";
    if (!describe && args.size() != 2) return usage();
    const std::string& in_host = describe ? args[1] : args[0];

    std::string error, in, out;
    if (!to_dos(in_host, true, &in, &error)) return fail(error);
    if (!describe && !to_dos(args[1], false, &out, &error)) return fail(error);
    if (!converter_open_resources(resources, &error)) return fail(error);
    std::string summary;
    const uint16_t result = convert_picture(in, out, &summary);
    converter_close_resources();
    if (result != 0) return fail(in_host + ": " + message(error_slot(result)));
    if (describe) std::printf("%s: %s\n", in_host.c_str(), summary.c_str());
    return 0;
}
