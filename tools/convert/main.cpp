// kstvconv: converts picture files between the installed formats.
//   kstvconv [-r FILE.RES] IN OUT   convert IN into OUT, by their extensions
//   kstvconv [-r FILE.RES] -i IN    read IN whole and describe it
//   --colours N [--no-dither]       a truecolour IN becomes N colours or fewer
// The resource file defaults to KSTV.RES beside the program. Paths are host
// paths; OUT keeps the name it is given. Errors name the file they concern
// and are reported with the paint program's messages; the exit status is 1.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_path.h"
#include "abi/picture_info.h"
#include "tools/convert/convert.h"
#include "tools/convert/host_output.h"
#include "tools/convert/truecolour_convert.h"
#include "resources/messages.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: kstvconv [-r FILE.RES] [--colours N [--no-dither]] IN OUT\n"
                 "       kstvconv [-r FILE.RES] -i IN\n");
    return 2;
}

std::string default_resources() {
    std::error_code failure;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", failure);
    return failure ? "KSTV.RES" : (program.parent_path() / "KSTV.RES").string();
}

// Existing files are found through their DOS aliases.
bool existing_to_dos(const std::string& host, std::string* dos, std::string* error) {
    std::error_code failure;
    const std::string absolute = std::filesystem::absolute(host, failure).string();
    if (!failure && std::filesystem::is_regular_file(absolute, failure) && dos_path_from_host(absolute, dos))
        return true;
    *error = host + ": no such file on a DOS drive";
    return false;
}

int fail(const std::string& text) {
    std::fprintf(stderr, "kstvconv: %s\n", text.c_str());
    return 1;
}

// The file's extension has a format, or the message says which extension
// has none and which ones do.
bool check_format(const std::string& host, const char* use, std::string* error) {
    if (converter_has_format(host)) return true;
    const std::string extension = std::filesystem::path(host).extension().string();
    *error = host + ": no module " + use + " " +
             (extension.empty() ? std::string("files without an extension") : "the extension " + extension) +
             " (modules: " + converter_extensions() + ")";
    return false;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    TruecolourRequest truecolour;
    if (!take_truecolour_options(&args, &truecolour)) return usage();
    std::string resources = default_resources();
    if (args.size() >= 2 && args[0] == "-r") {
        resources = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    const bool describe = args.size() == 2 && args[0] == "-i";
    if (!describe && args.size() != 2) return usage();
    const std::string& in_host = describe ? args[1] : args[0];

    std::string error, in;
    if (!existing_to_dos(in_host, &in, &error)) return fail(error);
    if (!converter_open_resources(resources, &error)) return fail(error);
    HostOutput out{};
    const bool formats =
        check_format(in_host, "reads", &error) && (describe || check_format(args[1], "writes", &error));
    if (!formats || (!describe && !output_reserve(args[1], &out, &error))) {
        converter_close_resources();
        return fail(error);
    }
    std::string summary;
    ConvertResult result = convert_picture(in, out.dos_path, &summary);
    if (!describe && result.error == PICTURE_ERROR_TOO_MANY_COLOURS && truecolour.colours != 0)
        result = {convert_truecolour(in_host, out.dos_path, truecolour, &summary), true};
    converter_close_resources();
    if (!describe && result.error == 0)
        result = {output_commit(out), true};
    else if (!describe)
        output_discard(out);
    if (result.error != 0)
        return fail((result.saving ? args[1] : in_host) + ": " + message(error_slot(result.error)));
    if (describe) std::printf("%s: %s\n", in_host.c_str(), summary.c_str());
    return 0;
}
