#pragma once

#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "serialization/Entries.h"
#include "serialization/RecordMarks.h"

namespace brimvale {

/// Reaches one field of a record whose type the caller need not know, so that all records share one reading
/// and one writing loop.
struct FieldDescription {
    void (*write)(ByteWriter& writer, const void* record);
    void (*read)(ByteReader& reader, void* record);
};

/// The registry of each record type's serialized fields, filled on first use. Usable from any thread.
class FieldContext {
public:
    /// Parallel arrays in the order of the record's list. They last as long as the process.
    struct RecordFields {
        const std::vector<FieldDescription>& fields;
        const std::vector<int>& ids;
        const std::vector<bool>& optionals;
    };

    /// The type's own fields. Two with one id throw SerializerError.
    template <RecordMarks::Marked T>
    static RecordFields LoadFields() {
        return LoadFields(typeid(T), [] {
            if constexpr (RecordMarks::ListsOwnFields<T>) {
                constexpr std::size_t kCount = std::tuple_size_v<decltype(T::Fields())>;
                static_assert(kCount <= 255, "A block counts its fields in one byte");
                return DeclareAll<T>(std::make_index_sequence<kCount>{});
            } else {
                return std::vector<Declaration>{};
            }
        });
    }

private:
    struct Declaration {
        FieldDescription field;
        int id;
        bool optional;
    };

    static RecordFields LoadFields(const std::type_info& type, std::vector<Declaration> (*declare)());

    template <class T, std::size_t... position>
    static std::vector<Declaration> DeclareAll(std::index_sequence<position...>) {
        constexpr auto kFields = T::Fields();
        return {Declare<T, std::get<position>(kFields).member>(position, RecordMarks::Own<T>{})...};
    }

    template <class T, auto member, class... Mark>
    static Declaration Declare(int position, TypeList<Mark...>) {
        Declaration declaration{{&WriteField<T, member>, &ReadField<T, member>}, position, false};
        (void)(ApplyMark<Mark, member>(declaration) || ...);
        return declaration;
    }

    template <class Mark, auto member>
    static bool ApplyMark([[maybe_unused]] Declaration& declaration) {
        if constexpr (requires { requires Mark::Member == member; }) {
            declaration.id = Mark::Index;
            declaration.optional = Mark::kOptional;
            return true;
        }
        return false;
    }

    template <class T, auto member>
    static void WriteField(ByteWriter& writer, const void* record) {
        Serializer::WriteEntry(writer, static_cast<const T*>(record)->*member);
    }

    template <class T, auto member>
    static void ReadField(ByteReader& reader, void* record) {
        auto& value = static_cast<T*>(record)->*member;
        value = Serializer::ReadEntry<std::remove_reference_t<decltype(value)>>(reader);
    }
};

} // namespace brimvale
