#include "app/picture_argument.h"

#include "app/options.h"
#include "platform/dos_path.h"

namespace {

// A host file's DOS form; not_a_file leaves *path alone.
PictureArgument host_file(const char* argument, std::string* path) {
    std::string dos_path;
    switch (dos_form_of_host_file(argument, &dos_path)) {
    case HostFileForm::found:
        *path = dos_path;
        return PictureArgument::named;
    case HostFileForm::outside_drives:
        *path = argument;
        return PictureArgument::outside_drives;
    case HostFileForm::not_a_file:
        break;
    }
    return PictureArgument::none;
}

} // namespace

PictureArgument picture_argument(int argument_count, const char* const* arguments, std::string* path) {
    if (argument_count >= 2 && arguments[1][0] != '/') {
        const PictureArgument form = host_file(arguments[1], path);
        if (form == PictureArgument::none) *path = arguments[1];
        return form == PictureArgument::none ? PictureArgument::named : form;
    }
    // Later words that do not begin with "/" stay ignored, as before.
    for (int k = 1; k < argument_count; ++k) {
        if (arguments[k][0] != '/' || names_option(arguments[k])) continue;
        const PictureArgument form = host_file(arguments[k], path);
        if (form != PictureArgument::none) return form;
    }
    return PictureArgument::none;
}
