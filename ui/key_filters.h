// Key filters of edit fields: the character to insert, 0 when refused.
#pragma once
#include <cstdint>

uint16_t digits_filter(uint16_t key);    // "0" to "9"
uint16_t decimal_filter(uint16_t key);   // digits and "."
uint16_t file_name_filter(uint16_t key); // letters (made upper case), digits, "."
