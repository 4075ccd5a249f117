#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "serialization/async/SerializerAsync.h"

namespace brimvale {

/// An asynchronous serializer call that a routine can wait for by polling `keepWaiting`. One that fails
/// finishes with no object and no bytes. It may be dropped while it runs.
template <class T>
class SerializerAsyncRequest {
public:
    /// Starts serializing.
    SerializerAsyncRequest(T object, bool compress, bool encrypt, std::string encryptionKey)
        : serialize(true) {
        Start([=, held = std::make_shared<T>(std::move(object))](Result& result) {
            result.Bytes = Serializer::Serialize(*held, compress, encrypt, encryptionKey);
            result.Object.emplace(std::move(*held));
        });
    }

    /// Starts deserializing. The first argument tells this from serializing a text.
    SerializerAsyncRequest(std::type_identity<T>, ByteArray bytes, bool uncompress, bool decrypt,
                           std::string decryptionKey)
        : serialize(false) {
        Start([=, bytes = std::move(bytes)](Result& result) mutable {
            result.Object.emplace(Serializer::DeSerialize<T>(bytes, uncompress, decrypt, decryptionKey));
        });
    }

    bool IsSerialize() const { return serialize; }
    bool keepWaiting() const { return !_result->isFinished.load(std::memory_order_acquire); }

    /// Nothing while waiting.
    T* Object() { return keepWaiting() || !_result->Object ? nullptr : &*_result->Object; }
    std::string_view Bytes() const { return keepWaiting() ? std::string_view() : _result->Bytes; }

private:
    /// The pool thread's alone until `isFinished` is set.
    struct Result {
        std::optional<T> Object;
        ByteArray Bytes;
        std::atomic<bool> isFinished = false;
    };

    template <class Work>
    void Start(Work work) {
        SerializerAsync::detail::Run(
            [work = std::move(work), result = _result]() mutable { work(*result); },
            [result = _result] { result->isFinished.store(true, std::memory_order_release); });
    }

    bool serialize;
    std::shared_ptr<Result> _result = std::make_shared<Result>();
};

namespace SerializerAsyncRequestFactory {

template <class T>
SerializerAsyncRequest<T> CreateSerializerAsyncRequest(T object, bool compress, bool encrypt,
                                                       std::string encryptionKey) {
    return {std::move(object), compress, encrypt, std::move(encryptionKey)};
}

template <class T>
SerializerAsyncRequest<T> CreateDeserializerAsyncRequest(ByteArray bytes, bool uncompress, bool decrypt,
                                                         std::string decryptionKey) {
    return {std::type_identity<T>{}, std::move(bytes), uncompress, decrypt, std::move(decryptionKey)};
}

} // namespace SerializerAsyncRequestFactory
} // namespace brimvale
