#include "tests/support/rendered_page.h"

#include "tests/support/host_bytes.h"
#include "tests/support/run_command.h"

namespace {

// Binary PGM or PPM ("P5"/"P6", width, height, 255, then the bytes) as
// Ghostscript writes them.
RenderedPage read_netpbm(const std::string& file) {
    RenderedPage page;
    const std::string data = read_host_file(file);
    if (data.size() < 2 || data[0] != 'P' || (data[1] != '5' && data[1] != '6')) return page;
    size_t at = 2;
    int fields[3] = {};
    for (int& field : fields) {
        while (at < data.size() && (data[at] < '0' || data[at] > '9')) {
            if (data[at] == '#') at = data.find('\n', at);
            if (at == std::string::npos) return page;
            ++at;
        }
        if (at >= data.size()) return page;
        field = std::stoi(data.substr(at));
        while (at < data.size() && data[at] >= '0' && data[at] <= '9') ++at;
    }
    page.width = fields[0];
    page.height = fields[1];
    page.channels = data[1] == '5' ? 1 : 3;
    page.pixels = data.substr(at + 1);
    return page;
}

} // namespace

std::vector<int> RenderedPage::at(int x, int y) const {
    std::vector<int> values;
    const size_t first = static_cast<size_t>(channels) * static_cast<size_t>(y * width + x);
    for (size_t c = 0; c < static_cast<size_t>(channels) && first + c < pixels.size(); ++c)
        values.push_back(static_cast<unsigned char>(pixels[first + c]));
    return values;
}

RenderedPage render_postscript(const std::string& postscript_file, int width, int height, bool colour,
                               std::string* failure) {
    const std::string page_file = postscript_file + ".pnm";
    const CommandOutcome gs =
        run_command(std::string("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=") +
                    (colour ? "ppmraw" : "pgmraw") + " -r72 -g" + std::to_string(width) + "x" +
                    std::to_string(height) + " -sOutputFile=" + page_file + " " + postscript_file);
    if (gs.status != 0) {
        *failure = gs.output;
        return {};
    }
    return read_netpbm(page_file);
}
