#pragma once

#include <any>
#include <memory>
#include <type_traits>

#include "serialization/Entries.h"
#include "serialization/TypeHelper.h"
#include "serialization/components/ISerializerComponent.h"

namespace brimvale {

/// Comes last, takes whatever is left and offers it to the registered components, in their order.
class RegisteredComponents {
public:
    template <class T>
    static constexpr bool Accepts = true;

    static void Add(std::unique_ptr<ISerializerComponent> component);

    /// No bytes when none of them accepts the type.
    template <class T>
    static ByteArray Serialize([[maybe_unused]] const T& object) {
        if constexpr (std::is_copy_constructible_v<T>) return Offer(typeid(T), std::any(object));
        return {};
    }

    /// When none of them accepts the type the result is absent, and a type that cannot be absent fails.
    template <class T>
    static T DeSerialize([[maybe_unused]] const ByteArray& bytes) {
        if constexpr (std::is_copy_constructible_v<T>) {
            if (auto object = OfferBytes(typeid(T), bytes)) return std::any_cast<T>(std::move(*object));
        }
        if constexpr (TypeHelper::MayBeAbsent<T>) return T{};
        Serializer::FailUnaccepted(typeid(T));
    }

private:
    static ByteArray Offer(const std::type_info& type, const std::any& object);
    static std::optional<std::any> OfferBytes(const std::type_info& type, std::string_view bytes);
};

} // namespace brimvale
