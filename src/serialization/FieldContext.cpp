#include "serialization/FieldContext.h"

#include <fmt/core.h>

#include <algorithm>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "serialization/SerializerError.h"
#include "serialization/TypeHelper.h"

namespace brimvale {
namespace {

std::mutex threadHandle;
std::unordered_map<std::type_index, std::vector<FieldDescription>> typeFieldDictionary;
std::unordered_map<std::type_index, std::vector<int>> typeFieldIdDictionary;
std::unordered_map<std::type_index, std::vector<bool>> typeFieldOptionalDictionary;

} // namespace

FieldContext::RecordFields FieldContext::LoadFields(const std::type_info& type,
                                                    std::vector<Declaration> (*declare)()) {
    const std::scoped_lock lock(threadHandle);
    if (!typeFieldDictionary.contains(type)) {
        std::vector<FieldDescription> fields;
        std::vector<int> ids;
        std::vector<bool> optionals;
        for (const Declaration& declaration : declare()) {
            if (std::ranges::find(ids, declaration.id) != ids.end()) {
                throw SerializerError(fmt::format("Type: {} already contains a field with serialize id: {}",
                                                  TypeHelper::FullName(type), declaration.id));
            }
            fields.push_back(declaration.field);
            ids.push_back(declaration.id);
            optionals.push_back(declaration.optional);
        }
        typeFieldIdDictionary[type] = std::move(ids);
        typeFieldOptionalDictionary[type] = std::move(optionals);
        typeFieldDictionary[type] = std::move(fields);
    }
    return {typeFieldDictionary[type], typeFieldIdDictionary[type], typeFieldOptionalDictionary[type]};
}

} // namespace brimvale
