#pragma once

#include <string>
#include <utility>

namespace brimvale {

/// Something read-only that the resource store hands out. The store keeps it for the life of the process, so
/// a plain pointer to one is always safe to keep.
class Resource {
public:
    virtual ~Resource() = default;

    /// The last piece of its path, without an extension.
    const std::string& Name() const { return _name; }

protected:
    explicit Resource(std::string name) : _name(std::move(name)) {}

private:
    std::string _name;
};

} // namespace brimvale
