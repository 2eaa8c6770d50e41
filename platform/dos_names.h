// DOS 8.3 names for host directory entries.
#pragma once
#include <string>
#include <vector>

// True when c may stand in the name or extension part of an 8.3 name.
bool dos_name_char(char c);
// The character, or the name, with ASCII letters in upper case.
char dos_upper_char(char c);
std::string dos_upper(const std::string& name);

// The DOS names of one directory's host entries, index for index. An entry
// whose upper-case form is a valid 8.3 name keeps it unless a byte-wise
// smaller entry claims the same form; the others get NAME~N.EXT aliases,
// numbered per stem in byte order of the host names and never equal to
// another entry's name. An entry left without a name (a stem used up) has
// an empty one.
std::vector<std::string> dos_names_for(const std::vector<std::string>& host_names);
