#pragma once

#include <any>
#include <optional>
#include <string_view>
#include <typeinfo>

#include "serialization/bytes/ByteArray.h"

namespace brimvale {

/// A component that is registered at run time, for copyable types that no built-in one accepts. Each call
/// gives nothing for a type that the component does not handle, and may come from any thread.
///
/// The built-in components have the same two operations as static templates, and are chosen at compile time.
class ISerializerComponent {
public:
    virtual ~ISerializerComponent() = default;

    /// A block has at least one byte.
    virtual std::optional<ByteArray> Serialize(const std::type_info& type, const std::any& object) const = 0;
    virtual std::optional<std::any> DeSerialize(const std::type_info& type, std::string_view bytes) const = 0;
};

} // namespace brimvale
