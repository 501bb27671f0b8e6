// Reads the input as label markup (tags, sprites, links, colours) and as plain text.
#include "engine/ui/RichText.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)engine::ui::ParseRichText(text, true);
    (void)engine::ui::ParseRichText(text, false);
    (void)engine::ui::StripMarkup(text);
    return 0;
}
