/*
 * Keeps the run-time components in one list and asks them in the order they were added until one
 * answers; that first answer is final.
 */
#include "serialization/components/RegisteredComponents.h"

#include <vector>

namespace brimvale {
namespace {

// Ready before any dynamic initialization, so Add may run from another file's static initializer.
constinit std::vector<std::unique_ptr<ISerializerComponent>> components;

} // namespace

void RegisteredComponents::Add(std::unique_ptr<ISerializerComponent> component) {
    if (component) components.push_back(std::move(component));
}

ByteArray RegisteredComponents::Offer(const std::type_info& type, const std::any& object) {
    for (const auto& component : components) {
        if (auto block = component->Serialize(type, object)) return std::move(*block);
    }
    return {};
}

std::optional<std::any> RegisteredComponents::OfferBytes(const std::type_info& type, std::string_view bytes) {
    for (const auto& component : components) {
        if (auto object = component->DeSerialize(type, bytes)) return object;
    }
    return std::nullopt;
}

} // namespace brimvale
