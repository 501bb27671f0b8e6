#pragma once
// Readable type names for messages: "GameController", not a mangled name or "game::GameController".
#include <string>
#include <typeinfo>

namespace engine {

std::string TypeName(const std::type_info& type);

template <class T> std::string TypeName() { return TypeName(typeid(T)); }

}  // namespace engine
