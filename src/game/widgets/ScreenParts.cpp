/*
 * Looks up template parts and turns a failed lookup into an exception with the file, path and root
 * name.
 */
#include "game/widgets/ScreenParts.h"

#include "engine/core/TypeName.h"

namespace game {

engine::Object& ScreenParts::Object(std::string_view path) const {
    if (engine::Object* o = root_.Find(path)) return *o;
    // Fail always throws, so no return is needed here.
    Fail(path, "is missing");
}

void ScreenParts::Fail(std::string_view path, const std::string& what) const {
    throw engine::ui::TemplateError(file_ + ": the part \"" + std::string(path) + "\" of " + root_.name() + " " + what);
}

std::string ScreenParts::Describe(const std::type_info& type) { return engine::TypeName(type); }

}  // namespace game
