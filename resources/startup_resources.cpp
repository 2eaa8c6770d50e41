#include "resources/startup_resources.h"

#include <cstring>

#include "platform/dos_memory.h"
#include "resources/font_layout.h"
#include "resources/resource_file.h"

StartupResources startup_resources = {
    nullptr, nullptr, {}, {}, 0, false, {}, {}, 0, nullptr, {}, {}, startup_no_about_picture};

namespace {

constexpr uint16_t driver_signature_size = KSTV_SCREEN_DRIVER_SIGNATURE_SIZE;
constexpr uint16_t driver_header_size = KSTV_SCREEN_DRIVER_HEADER_SIZE;
constexpr uint16_t format_signature_size = 8;
constexpr uint16_t format_header_size = 114;
constexpr uint16_t format_extension_at = 46;
constexpr uint16_t format_name_at = 50;
constexpr uint16_t icon_header_size = 4;

bool is_type(const ResourceEntry& entry, const char* type) { return std::memcmp(entry.type, type, 4) == 0; }

// Allocates the entry's length and reads it whole; null on failure.
uint8_t* read_whole(const ResourceEntry& entry, DosHandle handle) {
    if (entry.length == 0) return nullptr;
    auto* data = static_cast<uint8_t*>(dos_alloc(entry.length));
    if (data != nullptr && !res_read(data, handle, entry.length)) {
        dos_free(data);
        return nullptr;
    }
    return data;
}

void free_driver(StartupResources& found) {
    part_unload(found.driver_part);
    dos_free(found.driver_table);
    found.driver_part = nullptr;
    found.driver_table = nullptr;
}

// Signature, table image, object. The block keeps the table image at its
// start for the whole run: the driver keeps its interface colours there.
void load_driver(const ResourceEntry& entry, DosHandle handle, StartupResources& found) {
    free_driver(found);
    if (entry.length <= driver_signature_size + driver_header_size) return;
    auto* block = static_cast<uint8_t*>(dos_alloc(entry.length));
    if (block == nullptr) return;
    const uint16_t rest = static_cast<uint16_t>(entry.length - driver_signature_size);
    auto* table = reinterpret_cast<KstvScreenTable*>(block);
    if (!res_read(block, handle, driver_signature_size) ||
        std::memcmp(block, KSTV_SCREEN_DRIVER_SIGNATURE, driver_signature_size) != 0 ||
        !res_read(block, handle, rest) || table->entry_count != KSTV_SCREEN_DRIVER_ENTRY_COUNT) {
        dos_free(block);
        return;
    }
    LoadedPart* part =
        part_load(block + driver_header_size, rest - driver_header_size, kstv_part_screen_driver,
                  KSTV_SCREEN_DRIVER_ENTRY_COUNT, block, driver_header_size);
    if (part == nullptr) {
        dos_free(block);
        return;
    }
    found.driver_table = table;
    found.driver_part = part;
}

// A one-bit icon: size - 1 twice (square), then size rows of whole bytes.
bool icon_fits(const uint8_t* icon, uint16_t length) {
    const uint32_t width = (icon[0] | icon[1] << 8) + 1u, height = (icon[2] | icon[3] << 8) + 1u;
    return width == height && icon_header_size + height * ((width + 7) / 8) <= length;
}

void load_icon(const ResourceEntry& entry, DosHandle handle, StartupResources& found) {
    if (entry.id >= startup_icon_count) return;
    uint8_t*& slot = found.icons[entry.id];
    dos_free(slot);
    slot = entry.length >= icon_header_size ? read_whole(entry, handle) : nullptr;
    if (slot == nullptr) return;
    if (!icon_fits(slot, entry.length)) {
        dos_free(slot);
        slot = nullptr;
        return;
    }
    for (uint16_t i = icon_header_size; i < entry.length; ++i) slot[i] = static_cast<uint8_t>(~slot[i]);
}

void copy_terminated(char* out, const uint8_t* in, size_t size) {
    std::memcpy(out, in, size - 1);
    out[size - 1] = '\0';
}

void load_format(const ResourceEntry& entry, DosHandle handle, StartupResources& found) {
    if (found.format_count >= startup_format_limit) return;
    // Reads never run past the entry into the next one.
    if (entry.length < format_signature_size + format_header_size) return;
    uint8_t signature[format_signature_size];
    uint8_t header[format_header_size];
    if (!res_read(signature, handle, sizeof signature) ||
        std::memcmp(signature, "QUILIFMT", sizeof signature) != 0 || !res_read(header, handle, sizeof header))
        return;
    StartupFormat& format = found.formats[found.format_count++];
    copy_terminated(format.name, header + format_name_at, sizeof format.name);
    copy_terminated(format.extension, header + format_extension_at, sizeof format.extension);
    format.resource_id = static_cast<uint16_t>(entry.id);
}

void load_brushes(const ResourceEntry& entry, DosHandle handle, StartupResources& found) {
    if (entry.length < startup_brush_set_size) return; // a short set is no brush set
    uint8_t* data = read_whole(entry, handle);
    if (data == nullptr) return;
    std::memcpy(found.brushes, data, startup_brush_set_size);
    found.brushes_found = true;
    dos_free(data);
}

void load_menu(const ResourceEntry& entry, DosHandle handle, StartupResources& found) {
    if (entry.id >= startup_menu_count) return;
    uint8_t* data = read_whole(entry, handle);
    if (data == nullptr) return;
    StartupMenu& menu = found.menus[entry.id];
    dos_free(menu.data);
    menu = {data, entry.length};
}

void count_font(const ResourceEntry& entry, DosHandle handle, StartupResources& found) {
    ++found.font_count;
    uint8_t* list = found.family_list;
    const size_t families = std::strlen(reinterpret_cast<const char*>(list));
    if (families >= startup_family_limit || entry.length < font_header_size) return;
    uint8_t* header = static_cast<uint8_t*>(dos_alloc(font_header_size));
    if (header == nullptr) return;
    if (res_read(header, handle, font_header_size)) {
        const uint8_t family = header[font_family_at];
        // Family 0 would end the list; it cannot be listed.
        if (family != 0 && std::memchr(list, family, families) == nullptr) list[families] = family;
    }
    dos_free(header);
}

void load_text(const ResourceEntry& entry, DosHandle handle, StartupResources& found) {
    if (entry.id >= startup_message_count || entry.length != startup_text_entry_size) return;
    uint8_t text[startup_text_entry_size];
    if (!res_read(text, handle, sizeof text)) return;
    // A text that is not ended within its slot is refused, not cut.
    if (std::memchr(text, '\0', startup_message_size) == nullptr) return;
    std::memcpy(found.messages[entry.id], text, startup_message_size);
    found.message_found[entry.id] = true;
}

bool visit(const ResourceEntry& entry, DosHandle handle, uint16_t, void* context) {
    auto& found = *static_cast<StartupResources*>(context);
    if (is_type(entry, "VGAD"))
        load_driver(entry, handle, found);
    else if (is_type(entry, "ICON"))
        load_icon(entry, handle, found);
    else if (is_type(entry, "IFMT"))
        load_format(entry, handle, found);
    else if (is_type(entry, "BRSH"))
        load_brushes(entry, handle, found);
    else if (is_type(entry, "MENU"))
        load_menu(entry, handle, found);
    else if (is_type(entry, "FONT"))
        count_font(entry, handle, found);
    else if (is_type(entry, "TEXT"))
        load_text(entry, handle, found);
    else if (is_type(entry, "UNI_"))
        found.about_picture_id = entry.id;
    return true;
}

} // namespace

void startup_resources_clear(StartupResources& found) {
    found = StartupResources{};
    found.about_picture_id = startup_no_about_picture;
}

void startup_resources_release(StartupResources& found) {
    free_driver(found);
    for (uint8_t* icon : found.icons) dos_free(icon);
    for (StartupMenu& menu : found.menus) dos_free(menu.data);
    dos_free(found.family_list);
    startup_resources_clear(found);
}

bool load_startup_resources(DosHandle handle, StartupResources& found) {
    startup_resources_release(found);
    found.family_list = static_cast<uint8_t*>(dos_alloc(startup_family_list_size));
    if (found.family_list == nullptr) return false;
    std::memset(found.family_list, 0, startup_family_list_size);
    return res_enumerate(handle, visit, &found);
}
