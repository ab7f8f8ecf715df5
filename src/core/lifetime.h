#pragma once

#include <memory>
#include <utility>

namespace core {

/// A member that lets callbacks notice that their owner is gone.
class Lifetime {
public:
    /// Expires with the owner.
    using Watch = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch watch() const { return _token; }
    /// Wraps `callback` so that it does nothing once the owner is gone.
    template <class Callback>
    auto guard(Callback callback) const {
        return [watch = watch(), callback = std::move(callback)](auto&&... args) mutable {
            if (!watch.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }
    /// Expires every watch and guard handed out so far.
    void renew() { _token = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> _token = std::make_shared<char>();
};

}  // namespace core
