// Variable lookup and assignment: globals (with the look-ahead patch), temporaries of the
// call stack, variable pointers, and the batching of observer notifications.
#include "ink/runtime/Number.h"
#include "ink/runtime/Runtime.h"

#include <algorithm>

namespace ink::detail {

// A cache of -2 means not looked up yet, -1 means no such global, and 0 or more is the slot. While
// the globals are being initialised a miss is not kept, because a later declaration may still
// create the name and a kept -1 would hide it.
int Runtime::slotFor(const Str& name, int& cache) {
    if (cache != -2) return cache;
    int slot = state_->globalSlot(name.view());
    if (slot >= 0 || !initialisingGlobals_) cache = slot;
    return slot;
}

// Returns a Null value when nothing of that name exists.
const Val* Runtime::GetRawVariableWithName(const Str& name, int contextIndex, int slotHint) {
    // For context 0 or -1, globals come first, then list item names, then temporaries, so a global
    // hides a list item of the same name. A list item is returned through listScratch_, which the
    // next such lookup overwrites, so a caller must copy it before looking up again.
    StoryState& st = *state_;
    if (contextIndex == 0 || contextIndex == -1) {
        // A hint of -2 asks for a search by name; -1 says the name is known not to be a global and
        // goes straight on to the list items.
        int slot = slotHint != -2 ? slotHint : st.globalSlot(name.view());
        if (slot >= 0) return &st.globalValue(slot);
        ListItem item;
        int value;
        if (content_->lists.findItem(name.view(), item, value)) {
            InkList l;
            l.add(item, value);
            listScratch_ = Val::List(std::move(l));
            return &listScratch_;
        }
    }
    return st.callStack().GetTemporaryVariableWithName(name, contextIndex);
}

// A chain of variable pointers longer than this is a loop (only a crafted state makes one).
constexpr int kMaxPointerChain = 64;

// The hint belongs to the first name only, so the lookups for pointed-to names go without it. Up
// to 64 pointers are followed; a 65th raises the error.
Val Runtime::GetVariableWithName(const Str& name, int contextIndex, int slotHint) {
    const Val* raw = GetRawVariableWithName(name, contextIndex, slotHint);
    for (int hops = 0; raw && raw->type == VT::VariablePointer; ++hops) {
        if (hops == kMaxPointerChain) Error("variable pointers loop at '" + name.str() + "'");
        Val ptr = *raw;
        raw = GetRawVariableWithName(ptr.s, ptr.contextIndex);
    }
    return raw ? *raw : Val();
}

// Gives a pointer without a context (-1) a fixed one: 0 for a global, otherwise
// currentElementIndex(). SetTemporaryVariable turns -1 into that index plus one, so the element
// chosen here is the one below: with index 1, context 1 is elements()[0], not elements()[1]. If
// the target is itself a pointer, that pointer is returned, which shortens the chain by one step.
Val Runtime::ResolveVariablePointer(const Val& ptr) {
    int contextIndex = ptr.contextIndex;
    if (contextIndex == -1)
        contextIndex = state_->globalSlot(ptr.s.view()) >= 0 ? 0 : state_->callStack().currentElementIndex();
    const Val* pointedTo = GetRawVariableWithName(ptr.s, contextIndex);
    if (pointedTo && pointedTo->type == VT::VariablePointer) return *pointedTo;
    return Val::VarPointer(ptr.s, contextIndex);
}

// A declaration stores into the name itself, global or temporary as the node says. A plain
// assignment writes through pointers: it walks to the last name in the chain and stores there, so
// the pointer variable keeps pointing.
void Runtime::Assign(const VarAssignNode* va, Val value) {
    StoryState& st = *state_;
    Str name = va->name;
    int contextIndex = -1;
    bool setGlobal;
    int slot = slotFor(name, va->slot);
    if (va->isNewDeclaration) setGlobal = va->isGlobal;
    else setGlobal = slot >= 0;

    if (va->isNewDeclaration) {
        if (value.type == VT::VariablePointer) value = ResolveVariablePointer(value);
    } else {
        for (int hops = 0;; ++hops) {
            // the first look is for the node's own name, whose global slot is known
            const Val* existing = GetRawVariableWithName(name, contextIndex, hops == 0 ? slot : -2);
            if (!existing || existing->type != VT::VariablePointer) break;
            if (hops == kMaxPointerChain) Error("variable pointers loop at '" + name.str() + "'");
            Val ptr = *existing;
            name = ptr.s;
            contextIndex = ptr.contextIndex;
            // Once a pointer has been followed, its context alone decides where the value goes,
            // and the slot found for the node's own name no longer applies.
            setGlobal = contextIndex == 0;
            slot = -2;
        }
    }
    if (setGlobal) {
        // A declaration looks its name up afresh: it runs while the slots are being made.
        int s = slot >= 0 && !va->isNewDeclaration ? slot : st.globalSlot(name.view());
        // The new slot is the old size: with three globals it is 3. Names, slots, values and
        // defaults must grow together, because the same index is used for all of them.
        if (s < 0) {
            s = static_cast<int>(st.globals.size());
            st.globalNames.push_back(name.str());
            st.globalSlots.emplace(name.str(), s);
            st.globals.emplace_back();
            st.defaultGlobals.emplace_back();
            SetGlobalSlot(s, std::move(value), true);
            return;
        }
        SetGlobalSlot(s, std::move(value), false);
    } else {
        SetTemporaryVariable(name, std::move(value), va->isNewDeclaration, contextIndex);
    }
}

// An empty list has no items to show which lists it came from, so it takes the origin names of the
// list it replaces.
static void retainListOrigins(const Val& oldValue, Val& newValue) {
    if (oldValue.type == VT::List && newValue.type == VT::List && oldValue.list && newValue.list && newValue.list->count() == 0)
        newValue.list->setInitialOriginNames(oldValue.list->originNames());
}

// Assign and SetGlobal both store through here, so identity, patching and notification are handled
// in one place. An unchanged value is still stored; only the notification is skipped.
void Runtime::SetGlobalSlot(int slot, Val value, bool isNew) {
    StoryState& st = *state_;
    const Val& old = st.globalValue(slot);
    // Decided before the value gets its identity: a fresh value (id 0) counts as a change even if
    // it equals the old one, while storing id 7 over id 7 does not.
    bool changed = isNew || value.id == 0 || value.id != old.id;
    if (value.id == 0) value.id = ++content_->nextValueId;
    // Must come before the store, as `old` refers to the value about to be replaced.
    if (!isNew) retainListOrigins(old, value);
    if (st.patch.active) Patch::put(st.patch.globals, slot, std::move(value));
    else st.globals[static_cast<size_t>(slot)] = std::move(value);
    if (!changed) return;
    if (st.batchObserving) {
        // Each slot is listed once, however often it is assigned, so observers hear of it once,
        // with its latest value.
        auto& list = st.patch.active ? st.patch.changedVariables : st.changedForBatch;
        if (std::find(list.begin(), list.end(), slot) == list.end()) list.push_back(slot);
    } else {
        NotifyObserver(st.globalNames[static_cast<size_t>(slot)], st.globalValue(slot));
    }
}

// Contexts count from 1 for the bottom element, and -1 means the current one. An existing name is
// overwritten even by a declaration, so an element never gets a second entry for it through here.
void Runtime::SetTemporaryVariable(const Str& name, Val value, bool declareNew, int contextIndex) {
    CallStack& cs = state_->callStack();
    if (contextIndex == -1) contextIndex = cs.currentElementIndex() + 1;
    if (contextIndex < 1 || contextIndex > cs.depth()) Error("Could not find temporary variable to set: " + name.str());
    Element& el = cs.elements()[static_cast<size_t>(contextIndex - 1)];
    for (auto& t : el.temps) {
        if (t.first == name) {
            retainListOrigins(t.second, value);
            t.second = std::move(value);
            return;
        }
    }
    if (!declareNew) Error("Could not find temporary variable to set: " + name.str());
    el.temps.emplace_back(name, std::move(value));
}

// Ends batching and notifies observers of the stored changes. Changes still held in an active
// patch are not announced but returned as copies, leaving the caller to deal with them.
std::vector<std::pair<std::string, Val>> Runtime::CompleteVariableObservation() {
    StoryState& st = *state_;
    // Cleared before the observers run, so a global they assign is announced at once instead of
    // joining a batch that is already over.
    st.batchObserving = false;
    std::vector<int>& changed = batchScratch_;
    changed.clear();
    std::swap(changed, st.changedForBatch);
    for (int slot : changed) NotifyObserver(st.globalNames[static_cast<size_t>(slot)], st.globals[static_cast<size_t>(slot)]);
    std::vector<std::pair<std::string, Val>> pending;
    if (st.patch.active)
        for (int slot : st.patch.changedVariables)
            if (Val* v = Patch::find(st.patch.globals, slot)) pending.emplace_back(st.globalNames[static_cast<size_t>(slot)], *v);
    return pending;
}

// The value is converted only when somebody listens, which keeps unobserved assignments cheap.
void Runtime::NotifyObserver(const std::string& name, const Val& value) {
    auto it = observers.find(name);
    if (it == observers.end() || it->second.empty()) return;
    Value pub = toPublic(value);
    auto list = it->second; // an observer may register or remove observers
    for (auto& obs : list) obs(name, pub);
}

// ---- the game's view of variables

Value Runtime::GetGlobal(std::string_view name) const {
    int slot = state_->globalSlot(name);
    if (slot < 0) return Value();
    return toPublic(state_->globalValue(slot));
}

// Cannot create a global, only assign one. Values from fromPublic have id 0, so every successful
// call counts as a change, even with an equal value.
void Runtime::SetGlobal(std::string_view name, const Value& value) {
    int slot = state_->globalSlot(name);
    if (slot < 0) throw StoryError("Cannot assign to a variable (" + std::string(name) + ") that hasn't been declared in the story");
    SetGlobalSlot(slot, fromPublic(value), false);
}

std::string Runtime::ValueToString(const Val& v) const {
    switch (v.type) {
    case VT::Int: return std::to_string(v.i);
    case VT::Float: return floatToText(v.f);
    case VT::Bool: return v.b ? "true" : "false";
    case VT::String: return v.s.str();
    case VT::List: return v.list ? v.list->toString() : std::string();
    case VT::DivertTarget: return "DivertTargetValue(" + v.s.str() + ")";
    case VT::VariablePointer: return "VariablePointerValue(" + v.s.str() + ")";
    case VT::Tag: return v.s.str();
    default: return std::string();
    }
}

// Lists become their text and pointers lose their context, so fromPublic cannot always rebuild the
// same value. Tags, void and null all become an empty Value.
Value Runtime::toPublic(const Val& v) const {
    switch (v.type) {
    case VT::Int: return Value::Int(v.i);
    case VT::Float: return Value::Float(v.f);
    case VT::Bool: return Value::Bool(v.b);
    case VT::String: return Value::String(v.s.str());
    case VT::List: return Value::List(v.list ? v.list->toString() : std::string());
    case VT::DivertTarget: return Value::DivertTarget(v.s.str());
    case VT::VariablePointer: return Value::VariablePointer(v.s.str());
    default: return Value();
    }
}

Val Runtime::fromPublic(const Value& v) const {
    switch (v.type()) {
    case Value::Type::Int: return Val::Int(v.asInt());
    case Value::Type::Float: return Val::Float(v.asFloat());
    case Value::Type::Bool: return Val::Bool(v.asBool());
    case Value::Type::String: return Val::String(std::string_view(v.asString()));
    case Value::Type::DivertTarget: return Val::DivertTarget(Str(v.asString()));
    case Value::Type::VariablePointer: return Val::VarPointer(content_->intern(v.asString()), -1);
    case Value::Type::List: {
        // "a, b" or "List.a, List.b": items looked up in the story's lists
        InkList list;
        std::string_view s = v.asString();
        size_t start = 0;
        // Empty parts are skipped, so "a, , b" gives two items and a comma at the end does no
        // harm. After the last part `start` lies beyond the text, which ends the loop. Empty text
        // gives an empty list, which SetGlobalSlot then supplies with the old list's origins.
        while (start < s.size()) {
            size_t comma = s.find(',', start);
            if (comma == std::string_view::npos) comma = s.size();
            std::string_view part = s.substr(start, comma - start);
            while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
            while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
            if (!part.empty()) {
                ListItem item;
                int value;
                if (!content_->lists.findItem(part, item, value))
                    throw StoryError("no list item called '" + std::string(part) + "' in this story");
                list.add(item, value);
            }
            start = comma + 1;
        }
        list.initialOriginNames = list.originNames();
        list.resolveOrigins(content_->lists);
        return Val::List(std::move(list));
    }
    default: throw StoryError("Cannot pass null to a story variable");
    }
}

} // namespace ink::detail
