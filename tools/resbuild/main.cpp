// resbuild: makes resource files from manifests, lists and extracts entries.
//   resbuild build OUT.RES MANIFEST
//   resbuild list FILE.RES
//   resbuild extract FILE.RES TYPE ID OUT
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/dos_memory.h"
#include "resources/resource_file.h"
#include "tools/resbuild/host_resource_file.h"
#include "tools/resbuild/manifest.h"

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "resbuild: %s\n", message.c_str());
    return 1;
}

int build(const std::string& out, const std::string& manifest_path) {
    std::ifstream file(manifest_path);
    if (!file) return fail("cannot read " + manifest_path);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Manifest manifest;
    std::string error;
    const std::string base = std::filesystem::path(manifest_path).parent_path().string();
    if (!manifest_parse(text, base.empty() ? "." : base, &manifest, &error))
        return fail(manifest_path + ": " + error);

    std::string dos_path;
    if (!host_file_to_dos(out, &dos_path, &error)) return fail(error);
    if (!res_create(dos_path.c_str(), manifest.description.c_str()))
        return fail("cannot create " + out + " (descriptions hold at most 64 characters)");
    const DosHandle handle = res_open(dos_path.c_str());
    if (handle == 0) return fail("cannot open " + out);
    for (const ManifestEntry& entry : manifest.entries) {
        if (!res_append(handle, entry.type, entry.id, static_cast<uint16_t>(entry.data.size()),
                        entry.data.data())) {
            res_close(handle);
            return fail("cannot write " + std::string(entry.type, 4) + " " + std::to_string(entry.id) +
                        " to " + out);
        }
    }
    res_close(handle);
    return 0;
}

DosHandle open_existing(const std::string& path) {
    std::string dos_path;
    std::string error;
    if (!host_file_to_dos(path, &dos_path, &error)) {
        fail(error);
        return 0;
    }
    const DosHandle handle = res_open(dos_path.c_str());
    if (handle == 0) fail(path + " is no resource file");
    return handle;
}

bool print_entry(const ResourceEntry& entry, DosHandle, uint16_t, void*) {
    std::printf("%.4s %u %u\n", entry.type, entry.id, entry.length);
    return true;
}

int list(const std::string& path) {
    const DosHandle handle = open_existing(path);
    if (handle == 0) return 1;
    const bool complete = res_enumerate(handle, print_entry, nullptr);
    res_close(handle);
    return complete ? 0 : fail(path + ": the entries end early");
}

int extract(const std::string& path, const std::string& type, const std::string& id_text,
            const std::string& out) {
    if (type.size() != 4) return fail("a type has four characters");
    char* end = nullptr;
    const unsigned long id = std::strtoul(id_text.c_str(), &end, 0);
    if (*end != '\0' || id > 0xFFFFFFFEul) return fail("bad id " + id_text);
    const DosHandle handle = open_existing(path);
    if (handle == 0) return 1;
    uint16_t length = 0;
    void* data = res_load(type.c_str(), static_cast<uint32_t>(id), handle, &length);
    res_close(handle);
    if (data == nullptr) return fail(type + " " + id_text + " not found in " + path);
    std::ofstream file(out, std::ios::binary);
    file.write(static_cast<const char*>(data), length);
    dos_free(data);
    return file ? 0 : fail("cannot write " + out);
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "build" && argc == 4) return build(argv[2], argv[3]);
    if (command == "list" && argc == 3) return list(argv[2]);
    if (command == "extract" && argc == 6) return extract(argv[2], argv[3], argv[4], argv[5]);
    std::fprintf(stderr,
                 "usage: resbuild build OUT.RES MANIFEST\n"
                 "       resbuild list FILE.RES\n"
                 "       resbuild extract FILE.RES TYPE ID OUT\n");
    return 2;
}
