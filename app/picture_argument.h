// The picture named on the command line. The first argument names it when
// it does not begin with "/": a host path of an existing file (absolute,
// relative, any case) is taken in its DOS form, anything else as the DOS
// path it is. An argument that begins with "/" is an option when its next
// three letters name one; otherwise it names the picture when it is an
// existing host file, and is ignored when it is not.
#pragma once
#include <cstdint>
#include <string>

enum class PictureArgument : uint8_t { none, named, outside_drives };

// named: *path is the picture's DOS path. outside_drives: *path is the host
// path that no mapped drive holds.
PictureArgument picture_argument(int argument_count, const char* const* arguments, std::string* path);
