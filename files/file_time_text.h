// The texts of a file's date and time as Get info shows them.
#pragma once
#include <cstdint>
#include <string>

// DOS packed time (hour in bits 11-15, minute in bits 5-10) as "2:05pm":
// the hour modulo 12 with 0 shown as 12, then "pm" when that hour, 0
// counted as 12, is at least 12.
std::string format_time(uint16_t time);
// DOS packed date (day in bits 0-4, month 5-8, year - 1980 in 9-15) as
// "Mar 7,1993". A month field of 0 or above 12 is shown as "???".
std::string format_date(uint16_t date);
