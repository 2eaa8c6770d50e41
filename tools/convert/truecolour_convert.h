// kstvconv --colours N: a truecolour picture turned into a palette picture
// of at most N colours by libimagequant (dithered unless asked not to) and
// saved through the format module of the output's extension.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct TruecolourRequest {
    unsigned colours = 0; // 2 to 256; 0 when --colours was not given
    bool dither = true;
};

// Takes --colours N and --no-dither out of the arguments; false when N is
// missing or outside 2 to 256, or --no-dither comes without --colours.
bool take_truecolour_options(std::vector<std::string>* args, TruecolourRequest* request);
// Reads in_host (a picture the modules refused with "Too many colours"),
// quantises it and saves it as out (a DOS path). Returns 0 or the
// program's error code; *summary describes the picture written.
uint16_t convert_truecolour(const std::string& in_host, const std::string& out,
                            const TruecolourRequest& request, std::string* summary);
