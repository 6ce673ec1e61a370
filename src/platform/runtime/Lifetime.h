#pragma once
#include <memory>

namespace platform {

// A weak handle on an owner's life. Callbacks (timers, tweens, listeners) that
// carry one are dropped, never run, once the owner has ended.
using LifeToken = std::weak_ptr<const void>;

// Held by an owner as a member; ends when the owner is destroyed or when
// end() is called explicitly (e.g. in killMe).
class Lifetime {
public:
    Lifetime() : alive_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {} // a copy is a new owner
    Lifetime& operator=(const Lifetime&) { return *this; }
    LifeToken token() const { return alive_; }
    void end() { alive_.reset(); }
    bool alive() const { return alive_ != nullptr; }

private:
    std::shared_ptr<const char> alive_;
};

} // namespace platform
