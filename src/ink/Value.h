#pragma once
// A story value as the game sees it: what a variable holds, what an observer receives and
// what an EXTERNAL function gets and returns.
#include <cstdint>
#include <string>

namespace ink {

class Value {
public:
    enum class Type { Null, Bool, Int, Float, String, List, DivertTarget, VariablePointer };

    Value() = default;
    static Value Int(int32_t v) { Value x; x.type_ = Type::Int; x.i_ = v; return x; }
    static Value Float(float v) { Value x; x.type_ = Type::Float; x.f_ = v; return x; }
    static Value Bool(bool v) { Value x; x.type_ = Type::Bool; x.b_ = v; return x; }
    static Value String(std::string v) { Value x; x.type_ = Type::String; x.s_ = std::move(v); return x; }
    // Lists travel as their text form ("a, b"); divert targets as their path.
    static Value List(std::string text) { Value x; x.type_ = Type::List; x.s_ = std::move(text); return x; }
    static Value DivertTarget(std::string path) { Value x; x.type_ = Type::DivertTarget; x.s_ = std::move(path); return x; }
    static Value VariablePointer(std::string name) { Value x; x.type_ = Type::VariablePointer; x.s_ = std::move(name); return x; }

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    int32_t asInt() const { return type_ == Type::Float ? static_cast<int32_t>(f_) : (type_ == Type::Bool ? (b_ ? 1 : 0) : i_); }
    float asFloat() const { return type_ == Type::Float ? f_ : static_cast<float>(asInt()); }
    bool asBool() const { return type_ == Type::Bool ? b_ : (type_ == Type::Float ? f_ != 0.0f : i_ != 0); }
    // Strings, list text, divert target paths and variable pointer names.
    const std::string& asString() const { return s_; }
    // The value as story text would show it (floats in their shortest form).
    std::string ToString() const;

    bool operator==(const Value& o) const {
        return type_ == o.type_ && i_ == o.i_ && f_ == o.f_ && b_ == o.b_ && s_ == o.s_;
    }

private:
    Type type_ = Type::Null;
    int32_t i_ = 0;
    float f_ = 0.0f;
    bool b_ = false;
    std::string s_;
};

} // namespace ink
