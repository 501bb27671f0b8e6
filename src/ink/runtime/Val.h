#pragma once
// Val: one runtime value on the evaluation stack, in a variable or in the output stream.
// The numeric order of the value kinds is the order in which mixed operands are coerced
// (bool < int < float < list < string < divert target < variable pointer).
#include "ink/runtime/InkList.h"
#include "ink/runtime/Str.h"

#include <cstdint>
#include <memory>

namespace ink::detail {

enum class VT : int8_t {
    Bool = -1,
    Int = 0,
    Float = 1,
    List = 2,
    String = 3,
    DivertTarget = 4,
    VariablePointer = 5,
    Void = 10, // a function's missing return value
    Tag = 11,  // a choice tag on its way from the output to the choice
    Null = 12,
};

struct Val {
    VT type = VT::Null;
    union {
        int32_t i;
        float f;
        bool b;
    };
    int32_t contextIndex = -1; // variable pointers
    // Identity of the value object: 0 for a value just made. Assigning a global the very value
    // it holds (same identity) does not count as a change, as in the reference runtime.
    uint32_t id = 0;
    Str s;                     // strings, tags, divert target paths, variable pointer names
    ListPtr list;

    Val() : i(0) {}
    static Val Int(int32_t v) { Val x; x.type = VT::Int; x.i = v; return x; }
    static Val Float(float v) { Val x; x.type = VT::Float; x.f = v; return x; }
    static Val Bool(bool v) { Val x; x.type = VT::Bool; x.i = 0; x.b = v; return x; }
    static Val String(Str v) { Val x; x.type = VT::String; x.s = std::move(v); return x; }
    static Val String(std::string_view v) { return String(Str(v)); }
    static Val Tag(Str v) { Val x; x.type = VT::Tag; x.s = std::move(v); return x; }
    static Val DivertTarget(Str path) { Val x; x.type = VT::DivertTarget; x.s = std::move(path); return x; }
    static Val VarPointer(Str name, int ctx) { Val x; x.type = VT::VariablePointer; x.s = std::move(name); x.contextIndex = ctx; return x; }
    static Val List(InkList l) { Val x; x.type = VT::List; x.list = std::make_shared<InkList>(std::move(l)); return x; }
    static Val Void() { Val x; x.type = VT::Void; return x; }

    bool isNull() const { return type == VT::Null; }
    bool isValue() const { return type <= VT::VariablePointer; }
    bool isNumeric() const { return type == VT::Int || type == VT::Float; }
};

} // namespace ink::detail
