#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// One value of a settings store. The kind is part of the value: an int 1 and a
// real 1.0 are different values and stay different after the store is reopened.
class StoreValue {
public:
    using List = std::vector<StoreValue>;
    enum class Type { Int, Real, Bool, Text, List };

    StoreValue(std::int32_t v) : v_(v) {}
    StoreValue(double v) : v_(v) {}
    StoreValue(bool v) : v_(v) {}
    StoreValue(std::string v) : v_(std::move(v)) {}
    StoreValue(const char* v) : v_(std::string(v)) {}
    StoreValue(List v) : v_(std::move(v)) {}

    Type type() const { return static_cast<Type>(v_.index()); }

    // Each reads as absent when the value is of another kind.
    std::optional<std::int32_t> asInt() const { return get<std::int32_t>(); }
    std::optional<double> asReal() const { return get<double>(); }
    std::optional<bool> asBool() const { return get<bool>(); }
    std::optional<std::string> asText() const { return get<std::string>(); }
    std::optional<List> asList() const { return get<List>(); }

    bool operator==(const StoreValue& other) const { return v_ == other.v_; }

private:
    template <typename T> std::optional<T> get() const {
        if (const T* p = std::get_if<T>(&v_)) return *p;
        return std::nullopt;
    }

    std::variant<std::int32_t, double, bool, std::string, List> v_;
};

} // namespace platform
