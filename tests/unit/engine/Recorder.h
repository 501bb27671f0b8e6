#pragma once
// A component that writes each lifecycle call into a shared journal, for order checks.
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    std::function<void()> onUpdate;  // runs inside Update, after the entry is written

protected:
    void Awake() override { journal_.Add(tag_ + ".Awake"); }
    void OnEnable() override { journal_.Add(tag_ + ".OnEnable"); }
    void Start() override { journal_.Add(tag_ + ".Start"); }
    void Update(float) override {
        journal_.Add(tag_ + ".Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { journal_.Add(tag_ + ".OnDisable"); }
    void OnDestroy() override { journal_.Add(tag_ + ".OnDestroy"); }

private:
    Journal& journal_;
    std::string tag_;
};
