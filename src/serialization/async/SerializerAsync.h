#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "serialization/Serializer.h"

/// The serializer's calls on a pool thread, which also runs the callback. A call that fails is logged, and
/// its callback is not run. An empty callback throws std::invalid_argument.
namespace brimvale::SerializerAsync {

namespace detail {

void RequireCallback(bool given);

/// Queues the work and logs its failure. `afterwards` runs either way.
void Run(std::function<void()> work, std::function<void()> afterwards = nullptr);

} // namespace detail

/// The callback gets the object back with its bytes.
template <class T>
void Serialize(std::type_identity_t<std::function<void(T, ByteArray)>> calledWhenFinished, T object,
               bool compress, bool encrypt, std::string encryptionKey) {
    detail::RequireCallback(calledWhenFinished != nullptr);
    // Shared, because queued work must be copyable and the object need not be.
    detail::Run([=, held = std::make_shared<T>(std::move(object))] {
        ByteArray bytes = Serializer::Serialize(*held, compress, encrypt, encryptionKey);
        calledWhenFinished(std::move(*held), std::move(bytes));
    });
}

template <class T>
void Deserialize(std::function<void(T)> calledWhenFinished, ByteArray bytes, bool uncompress, bool decrypt,
                 std::string decryptionKey) {
    detail::RequireCallback(calledWhenFinished != nullptr);
    detail::Run([=, bytes = std::move(bytes)]() mutable {
        calledWhenFinished(Serializer::DeSerialize<T>(bytes, uncompress, decrypt, decryptionKey));
    });
}

} // namespace brimvale::SerializerAsync
