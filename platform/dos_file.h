// DOS file services over the host file system.
// Handles are small positive numbers; 0 means failure, as with DOS.
#pragma once
#include <cstdint>
#include <string>

using DosHandle = uint16_t;

enum DosAccess : uint8_t { dos_read_only = 0, dos_write_only = 1, dos_read_write = 2 };
enum DosSeekOrigin : uint8_t { dos_seek_start = 0, dos_seek_current = 1, dos_seek_end = 2 };

// Device-information bit of a character device (function 4400h).
constexpr uint16_t dos_device_is_char = 0x0080;

// Creates or truncates a file (function 3Ch) and opens it for reading and
// writing. The name must be a valid 8.3 name (it is not truncated). The
// read-only attribute takes effect for later opens; the host keeps no other.
// An existing read-only file (one the user may not write) is refused.
DosHandle dos_create(const char* path, uint16_t attributes);
// Opens an existing file (function 3Dh); writing access to a read-only file
// is refused. Both calls open a registered device instead when the path's
// last component names it.
DosHandle dos_open(const char* path, DosAccess access);
bool dos_close(DosHandle handle);
// Reads up to count bytes (function 3Fh); *done receives the number read.
bool dos_read(DosHandle handle, void* buffer, uint16_t count, uint16_t* done);
// Writes count bytes (function 40h); a count of 0 truncates the file at the position.
bool dos_write(DosHandle handle, const void* buffer, uint16_t count, uint16_t* done);
// Moves the position (function 42h); *position receives the new position.
bool dos_seek(DosHandle handle, int32_t distance, DosSeekOrigin origin, uint32_t* position);
// Device information (function 4400h): dos_device_is_char for devices, 0 for files.
bool dos_device_info(DosHandle handle, uint16_t* info);
// Date and time of the file in the DOS packed forms (function 5700h).
bool dos_file_time(DosHandle handle, uint16_t* date, uint16_t* time);

bool dos_delete(const char* path);
// Moves an existing file to the name of another, replacing it in one step
// (the host's rename); a read-only target is refused. On failure both stay
// as they were.
bool dos_replace(const char* from, const char* to);
// True when a file may be made under the path, replacing any there: the
// name is valid and not a directory or a read-only file.
bool dos_may_replace(const char* path);
// DOS refuses to create or replace a read-only file. On the host that is a
// file without write permission bits (which binds root too) or one this
// user may not write.
bool host_file_read_only(const std::string& host_path);
bool dos_file_exists(const char* path);
// Size in bytes of the named file; false when it cannot be found.
bool dos_file_size(const char* path, uint32_t* size);

// Host-side registry of character devices that DOS paths can name
// (such as an expanded-memory manager's device); a name is matched
// without drive or directory, as DOS does.
void dos_register_device(const char* name);
void dos_unregister_device(const char* name);
