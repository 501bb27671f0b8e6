// Native operators and functions. Numbers follow the C# reference runtime: 32-bit ints
// that wrap, integer division and INT() truncating toward zero, 32-bit floats that stay
// floats; division by zero is a story error.
#include "ink/runtime/Number.h"
#include "ink/runtime/Runtime.h"

#include <cmath>
#include <limits>

namespace ink::detail {

namespace {

// Names for error messages only. Types without a case of their own, tags included, read "Void".
const char* typeName(VT t) {
    switch (t) {
    case VT::Bool: return "Bool";
    case VT::Int: return "Int";
    case VT::Float: return "Float";
    case VT::List: return "List";
    case VT::String: return "String";
    case VT::DivertTarget: return "DivertTarget";
    case VT::VariablePointer: return "VariablePointer";
    default: return "Void";
    }
}

// Results are computed in 64 bits and cut to 32 here, because overflow of a signed 32-bit int is
// undefined in C++.
int32_t wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// Casting a double outside the int range is undefined, so the ends are clamped and NaN gives 0. In
// between the cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
int32_t toInt32Saturating(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(d);
}

} // namespace

// Handles two operands of which at least one is a list. The order of the tests matters: list with
// int first, then the logical operators on mixed types, and after that both sides must be lists.
Val Runtime::CallBinaryListOperation(Op op, Val& a, Val& b) {
    if ((op == Op::Add || op == Op::Subtract) && a.type == VT::List && b.type == VT::Int) {
        // Adding or subtracting an int moves each item along its own list definition. With items
        // valued 1, 2 and 3, the list (2, 3) plus 1 gives (3): the item that would become 4 has no
        // counterpart and is dropped.
        InkList result;
        for (auto& e : a.list->items) {
            // 64 bits keep the sum from overflowing; it is wrapped to 32 when looked up.
            int64_t target = op == Op::Add ? static_cast<int64_t>(e.value) + b.i : static_cast<int64_t>(e.value) - b.i;
            for (auto* origin : a.list->origins) {
                // Origins are matched by name, since one list may hold items from several
                // definitions.
                if (origin->name != e.item.origin) continue;
                if (const std::string* name = origin->itemWithValue(wrap(target)))
                    result.add(ListItem{origin->name, *name}, wrap(target));
                break;
            }
        }
        return Val::List(std::move(result));
    }
    // A list beside another type is judged by truth here, where a list is true when it has items.
    // IsTruthy raises an error for divert targets.
    if ((op == Op::And || op == Op::Or) && (a.type != VT::List || b.type != VT::List)) {
        bool x = IsTruthy(a), y = IsTruthy(b);
        return Val::Bool(op == Op::And ? (x && y) : (x || y));
    }
    // Error throws, so past this point both list pointers can be read.
    if (a.type != VT::List || b.type != VT::List) {
        Error(std::string("Can not call use ") + kOpNames[static_cast<size_t>(op)] + " operation on " + typeName(a.type) + " and " +
              typeName(b.type));
    }
    const InkList& x = *a.list;
    const InkList& y = *b.list;
    switch (op) {
    case Op::Add: return Val::List(x.unionWith(y));
    case Op::Subtract: return Val::List(x.without(y));
    // Has asks whether the left list contains all the items of the right one.
    case Op::Has: return Val::Bool(x.containsAll(y));
    case Op::Hasnt: return Val::Bool(!x.containsAll(y));
    case Op::Intersect: return Val::List(x.intersect(y));
    case Op::Equal: return Val::Bool(x.equals(y));
    case Op::NotEquals: return Val::Bool(!x.equals(y));
    case Op::Greater: return Val::Bool(x.greaterThan(y));
    case Op::Less: return Val::Bool(x.lessThan(y));
    case Op::GreaterThanOrEquals: return Val::Bool(x.greaterThanOrEquals(y));
    case Op::LessThanOrEquals: return Val::Bool(x.lessThanOrEquals(y));
    case Op::And: return Val::Bool(x.count() > 0 && y.count() > 0);
    case Op::Or: return Val::Bool(x.count() > 0 || y.count() > 0);
    default: Error(std::string("Cannot perform operation ") + kOpNames[static_cast<size_t>(op)] + " on List");
    }
}

// Applies an operator in three stages: reject operands that are not values, bring the rest to one
// common type, then pick the operation by that type. A combination that no branch handles drops
// out of its switch to the error at the end.
Val Runtime::CallNative(Op op, Val* params, int count) {
    const char* opName = kOpNames[static_cast<size_t>(op)];
    bool hasList = false;
    for (int i = 0; i < count; ++i) {
        // A void here is the result of a function that returned nothing, hence the hint in the
        // message.
        if (params[i].type == VT::Void)
            Error(std::string("Attempting to perform ") + opName + " on a void value. Did you forget to \"return\" a value from a function you called here?");
        if (!params[i].isValue()) Error(std::string("Attempting to perform ") + opName + " on something that is not a value");
        if (params[i].type == VT::List) hasList = true;
    }
    // Binary list operations leave before the coercion, so the List branch below sees a single
    // operand.
    if (count == 2 && hasList) return CallBinaryListOperation(op, params[0], params[1]);

    // Starting at Int means that two bools are computed as ints: true + true gives 2.
    VT type = VT::Int;
    // The highest type by VT order wins, so 1 + 2.5 is computed as a float. The order of the
    // enumerators is therefore part of the conversion rules.
    for (int i = 0; i < count; ++i)
        if (static_cast<int>(params[i].type) > static_cast<int>(type)) type = params[i].type;

    // Coerce every parameter to the common type.
    for (int i = 0; i < count; ++i) {
        // A reference into the caller's array: the converted value replaces the original operand.
        Val& p = params[i];
        if (p.type == type) continue;
        auto bad = [&] {
            Error("Can't cast " + ValueToString(p) + " from " + typeName(p.type) + " to " + typeName(type));
        };
        switch (type) {
        case VT::Int:
            if (p.type == VT::Bool) p = Val::Int(p.b ? 1 : 0);
            else bad();
            break;
        case VT::Float:
            if (p.type == VT::Bool) p = Val::Float(p.b ? 1.0f : 0.0f);
            else if (p.type == VT::Int) p = Val::Float(static_cast<float>(p.i));
            else bad();
            break;
        case VT::String:
            if (p.type == VT::Bool || p.type == VT::Int || p.type == VT::Float) p = Val::String(Str(ValueToString(p)));
            else if (p.type == VT::List) {
                const ListEntry* m = p.list->maxItem();
                p = Val::String(Str(m ? m->item.fullName() : std::string()));
            } else bad();
            break;
        // Other target types have no conversion, so mixing a divert target with a number ends
        // here.
        default: bad();
        }
    }

    if (type == VT::Int) {
        int32_t x = params[0].i;
        if (count == 1) {
            switch (op) {
            // Negating -2147483648 overflows 32 bits and wraps back to itself.
            case Op::Negate: return Val::Int(wrap(-static_cast<int64_t>(x)));
            case Op::Not: return Val::Bool(x == 0);
            // An int has no fraction, so all three leave it as it is.
            case Op::Floor: case Op::Ceiling: case Op::Int: return Val::Int(x);
            case Op::Float: return Val::Float(static_cast<float>(x));
            default: break;
            }
        } else {
            int32_t y = params[1].i;
            switch (op) {
            case Op::Add: return Val::Int(wrap(static_cast<int64_t>(x) + y));
            case Op::Subtract: return Val::Int(wrap(static_cast<int64_t>(x) - y));
            case Op::Multiply: return Val::Int(wrap(static_cast<int64_t>(x) * y));
            case Op::Divide:
                // Tested before dividing, as integer division by zero is undefined.
                if (y == 0) Error("Division by zero");
                // Truncates toward zero: -7 / 2 gives -3. In 64 bits -2147483648 / -1 is a valid
                // quotient, which then wraps.
                return Val::Int(wrap(static_cast<int64_t>(x) / y));
            case Op::Mod:
                if (y == 0) Error("Division by zero (modulo)");
                // The remainder takes the sign of the left operand: -7 % 3 gives -1.
                return Val::Int(wrap(static_cast<int64_t>(x) % y));
            case Op::Equal: return Val::Bool(x == y);
            case Op::Greater: return Val::Bool(x > y);
            case Op::Less: return Val::Bool(x < y);
            case Op::GreaterThanOrEquals: return Val::Bool(x >= y);
            case Op::LessThanOrEquals: return Val::Bool(x <= y);
            case Op::NotEquals: return Val::Bool(x != y);
            case Op::And: return Val::Bool(x != 0 && y != 0);
            case Op::Or: return Val::Bool(x != 0 || y != 0);
            case Op::Max: return Val::Int(x > y ? x : y);
            case Op::Min: return Val::Int(x < y ? x : y);
            // Computed in double and clamped, not wrapped: 2 to the power 31 gives 2147483647. A
            // negative exponent truncates, so 2 to the power -1 gives 0.
            case Op::Pow: return Val::Int(toInt32Saturating(std::pow(static_cast<double>(x), static_cast<double>(y))));
            default: break;
            }
        }
    } else if (type == VT::Float) {
        float x = params[0].f;
        if (count == 1) {
            switch (op) {
            case Op::Negate: return Val::Float(-x);
            case Op::Not: return Val::Bool(x == 0.0f);
            // Floor and Ceiling of a float stay floats; only Int changes the type.
            case Op::Floor: return Val::Float(std::floor(x));
            case Op::Ceiling: return Val::Float(std::ceil(x));
            case Op::Int: return Val::Int(toInt32Saturating(static_cast<double>(x)));
            case Op::Float: return Val::Float(x);
            default: break;
            }
        } else {
            float y = params[1].f;
            switch (op) {
            case Op::Add: return Val::Float(x + y);
            case Op::Subtract: return Val::Float(x - y);
            case Op::Multiply: return Val::Float(x * y);
            case Op::Divide:
                // Without this test the division would give infinity or NaN and not a story error.
                if (y == 0.0f) Error("Division by zero");
                return Val::Float(x / y);
            case Op::Mod:
                if (y == 0.0f) Error("Division by zero (modulo)");
                // Like the int case, the sign follows the left operand: -5.5 mod 2 gives -1.5.
                return Val::Float(std::fmod(x, y));
            case Op::Equal: return Val::Bool(x == y);
            case Op::Greater: return Val::Bool(x > y);
            case Op::Less: return Val::Bool(x < y);
            case Op::GreaterThanOrEquals: return Val::Bool(x >= y);
            case Op::LessThanOrEquals: return Val::Bool(x <= y);
            case Op::NotEquals: return Val::Bool(x != y);
            case Op::And: return Val::Bool(x != 0.0f && y != 0.0f);
            case Op::Or: return Val::Bool(x != 0.0f || y != 0.0f);
            case Op::Max: return Val::Float(x > y ? x : y);
            case Op::Min: return Val::Float(x < y ? x : y);
            case Op::Pow: return Val::Float(static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y))));
            default: break;
            }
        }
    } else if (type == VT::String && count == 2) {
        std::string_view x = params[0].s.view(), y = params[1].s.view();
        switch (op) {
        case Op::Add: {
            std::string s;
            s.reserve(x.size() + y.size());
            s += x;
            s += y;
            return Val::String(Str(s));
        }
        case Op::Equal: return Val::Bool(x == y);
        case Op::NotEquals: return Val::Bool(x != y);
        // A substring test that respects case. An empty right operand is found in every text.
        case Op::Has: return Val::Bool(x.find(y) != std::string_view::npos);
        case Op::Hasnt: return Val::Bool(x.find(y) == std::string_view::npos);
        default: break;
        }
    } else if (type == VT::List && count == 1) {
        const InkList& x = *params[0].list;
        switch (op) {
        // Not on a list gives the int 1 or 0, whereas the number branches give a bool.
        case Op::Not: return Val::Int(x.count() == 0 ? 1 : 0);
        case Op::Invert: return Val::List(x.inverse());
        case Op::All: return Val::List(x.all());
        case Op::ListMin: return Val::List(x.minAsList());
        case Op::ListMax: return Val::List(x.maxAsList());
        case Op::Count: return Val::Int(x.count());
        case Op::ValueOfList: {
            // maxItem gives null for an empty list, whose value counts as 0.
            const ListEntry* m = x.maxItem();
            return Val::Int(m ? m->value : 0);
        }
        default: break;
        }
    } else if (type == VT::DivertTarget && count == 2) {
        // Targets are compared by their path text, so two different spellings of one place are
        // unequal.
        if (op == Op::Equal) return Val::Bool(params[0].s.view() == params[1].s.view());
        if (op == Op::NotEquals) return Val::Bool(params[0].s.view() != params[1].s.view());
    }
    Error(std::string("Cannot perform operation ") + opName + " on " + typeName(type));
}

} // namespace ink::detail
